#pragma once
// Rasterised lines of text as textures, keyed by text and whole pixel size. Glyphs are white and
// tinted when drawn, so one texture serves every colour of the same line. Entries not drawn for a
// while are dropped, so changing text (a timer, the frame-time overlay) does not pile up.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/TtfFonts.h"

namespace lv {

class TextTextureCache {
public:
    explicit TextTextureCache(std::shared_ptr<const TtfFonts> fonts) : fonts_(std::move(fonts)) {}

    // Null for empty text.
    const GlTexture* line(std::string_view text, float pixelSize);
    // Call once per frame: forgets lines unused for `maxIdleFrames` frames.
    void endFrame(uint64_t maxIdleFrames = 120);
    size_t size() const { return entries_.size(); }
    // Lines rasterised so far.
    int made() const { return made_; }
    const TtfFonts& fonts() const { return *fonts_; }

private:
    struct Entry {
        std::unique_ptr<GlTexture> texture;
        uint64_t lastUsed = 0;
    };
    std::shared_ptr<const TtfFonts> fonts_;
    std::map<std::pair<int, std::string>, Entry, std::less<>> entries_;
    uint64_t frame_ = 0;
    int made_ = 0;
};

} // namespace lv
