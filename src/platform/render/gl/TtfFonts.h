#pragma once
// One font file at the pixel sizes the game asks for (SDL2_ttf): measuring and rasterising UTF-8
// text. Sizes are rounded to whole pixels and opened once each.
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace lv {

class TtfFonts {
public:
    // Throws with the file's name when the font cannot be opened.
    explicit TtfFonts(std::string fontFile);
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    // Opens the game's font: NanumGothic, or another family that covers Korean.
    static std::unique_ptr<TtfFonts> openDefault();

    const std::string& file() const { return file_; }
    float width(std::string_view text, float pixelSize) const;
    float lineHeight(float pixelSize) const;
    // The height of a rasterised line (ascent plus descent), at most lineHeight.
    float glyphHeight(float pixelSize) const;
    // Whether the font has its own glyph for a Unicode code point (not a fallback box).
    bool hasGlyph(uint32_t codepoint) const;
    // White text with coverage in alpha, one line; empty for empty text.
    Image rasterise(std::string_view text, float pixelSize) const;

private:
    TTF_Font* font(float pixelSize) const;

    std::string file_;
    mutable std::map<int, TTF_Font*> sizes_;
};

} // namespace lv
