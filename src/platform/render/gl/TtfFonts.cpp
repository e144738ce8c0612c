/*
 * Measures and rasterises text through SDL2_ttf. Sizes go through font(), which rounds them, opens
 * each on first use and keeps it in sizes_ until the destructor. Even const calls may therefore
 * add to sizes_, so calls must not run concurrently.
 */
#include "platform/render/gl/TtfFonts.h"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/render/gl/FontFinder.h"

namespace lv {

namespace {
int wholePixels(float pixelSize) {
    // 0.3 becomes 1, 15.6 becomes 16 and 600 becomes 512.
    return std::clamp(int(std::lround(pixelSize)), 1, 512);
}
} // namespace

TtfFonts::TtfFonts(std::string fontFile) : file_(std::move(fontFile)) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    // Opening once up front reports a broken file at start-up rather than at the first label.
    font(16);
}

TtfFonts::~TtfFonts() {
    for (auto& [size, f] : sizes_)
        TTF_CloseFont(f);
}

std::unique_ptr<TtfFonts> TtfFonts::openDefault() {
    std::string error;
    auto file = findFontFile("NanumGothic", "ko", error);
    if (!file) throw std::runtime_error(error);
    return std::make_unique<TtfFonts>(*file);
}

TTF_Font* TtfFonts::font(float pixelSize) const {
    const int px = wholePixels(pixelSize);
    if (auto it = sizes_.find(px); it != sizes_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file_.c_str(), px);
    if (!f) throw std::runtime_error("font '" + file_ + "' cannot be opened: " + TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    sizes_[px] = f;
    return f;
}

float TtfFonts::width(std::string_view text, float pixelSize) const {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    // A string_view need not end in a zero byte, which SDL_ttf's C string needs.
    const std::string s(text);
    if (TTF_SizeUTF8(font(pixelSize), s.c_str(), &w, &h) != 0) return 0;
    return float(w);
}

float TtfFonts::lineHeight(float pixelSize) const {
    return float(TTF_FontLineSkip(font(pixelSize)));
}

float TtfFonts::glyphHeight(float pixelSize) const {
    return float(TTF_FontHeight(font(pixelSize)));
}

bool TtfFonts::hasGlyph(uint32_t codepoint) const {
    // Glyph coverage does not depend on size, so this reuses the size the constructor opened.
    return TTF_GlyphIsProvided32(font(16), codepoint) != 0;
}

Image TtfFonts::rasterise(std::string_view text, float pixelSize) const {
    Image img;
    if (text.empty()) return img;
    const std::string s(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font(pixelSize), s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return img;
    // The conversion makes a new surface, so the first one can be freed before the result is
    // checked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0); // bytes R G B A
    SDL_FreeSurface(rendered);
    if (!rgba) return img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.rgba.resize(size_t(img.width) * size_t(img.height) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while Image rows
    // are packed without gaps.
    for (int y = 0; y < img.height; ++y)
        std::memcpy(img.rgba.data() + size_t(y) * size_t(img.width) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(img.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

} // namespace lv
