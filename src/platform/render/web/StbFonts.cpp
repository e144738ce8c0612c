// The web build's TtfFonts: the same interface as the desktop's SDL2_ttf one, rasterised with
// stb_truetype from the font packed with the page (there is no fontconfig in a browser).
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stb_truetype.h>
#include <stdexcept>
#include <vector>

#include "platform/render/gl/TtfFonts.h"
#include "platform/ui/Utf8.h"

// One opened size of the font; the file's bytes are shared by every size.
struct _TTF_Font {
    // info points into these bytes instead of copying them, so each size shares ownership to keep
    // them alive.
    std::shared_ptr<std::vector<unsigned char>> data;
    stbtt_fontinfo info{};
    float scale = 1;
    // In unscaled font units. descent is normally negative, which is why heights use ascent -
    // descent.
    int ascent = 0, descent = 0, lineGap = 0;
};

namespace lv {

namespace {

constexpr const char* kWebFontFile = "/fonts/NanumGothic.ttf";

int wholePixels(float pixelSize) {
    return std::clamp(int(std::lround(pixelSize)), 1, 512);
}

std::shared_ptr<std::vector<unsigned char>> readFontFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("font '" + file + "' cannot be opened");
    auto data = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
    stbtt_fontinfo probe;
    // The empty check must come first, because the stb calls read from the data. The probe is
    // thrown away; it proves the file parses, so font() can skip checking its own stbtt_InitFont.
    if (data->empty() || !stbtt_InitFont(&probe, data->data(), stbtt_GetFontOffsetForIndex(data->data(), 0)))
        throw std::runtime_error("font '" + file + "' is not a TrueType font");
    return data;
}

std::vector<uint32_t> codePoints(std::string_view text) {
    std::vector<uint32_t> out;
    size_t at = 0;
    // Relies on nextCodePoint moving `at` forward on each call.
    while (at < text.size())
        out.push_back(uint32_t(nextCodePoint(text, at)));
    return out;
}

} // namespace

TtfFonts::TtfFonts(std::string fontFile) : file_(std::move(fontFile)) {
    // Opening once up front reports a broken file at start-up rather than at the first label.
    font(16);
}

TtfFonts::~TtfFonts() {
    for (auto& [size, f] : sizes_)
        delete f;
}

std::unique_ptr<TtfFonts> TtfFonts::openDefault() {
    return std::make_unique<TtfFonts>(kWebFontFile);
}

TTF_Font* TtfFonts::font(float pixelSize) const {
    const int px = wholePixels(pixelSize);
    if (auto it = sizes_.find(px); it != sizes_.end()) return it->second;
    // Held by a unique_ptr so that a throw from readFontFile frees it.
    auto f = std::make_unique<_TTF_Font>();
    // Only the first size reads the file; later sizes borrow the bytes from one already open.
    f->data = sizes_.empty() ? readFontFile(file_) : sizes_.begin()->second->data;
    stbtt_InitFont(&f->info, f->data->data(), stbtt_GetFontOffsetForIndex(f->data->data(), 0));
    // A pixel size is the em square's size in pixels, as SDL2_ttf opens it.
    f->scale = stbtt_ScaleForMappingEmToPixels(&f->info, float(px));
    stbtt_GetFontVMetrics(&f->info, &f->ascent, &f->descent, &f->lineGap);
    TTF_Font* raw = f.release();
    sizes_[px] = raw;
    return raw;
}

// Adds up advances plus the kerning between neighbours. Advances 500 and 600 with kerning -50 at
// scale 0.016 give 16.8, rounded up to 17. rasterise moves its pen by the same sums, so change
// both together or the image will not fit its text.
float TtfFonts::width(std::string_view text, float pixelSize) const {
    const TTF_Font* f = font(pixelSize);
    const std::vector<uint32_t> cps = codePoints(text);
    float w = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&f->info, int(cps[i]), &advance, &bearing);
        w += float(advance) * f->scale;
        if (i + 1 < cps.size())
            w += float(stbtt_GetCodepointKernAdvance(&f->info, int(cps[i]), int(cps[i + 1]))) * f->scale;
    }
    return std::ceil(w);
}

float TtfFonts::lineHeight(float pixelSize) const {
    const TTF_Font* f = font(pixelSize);
    // Ascent 900, descent -300 and gap 100 at scale 0.016 give 20.8, so 21; without the gap,
    // glyphHeight gets 20.
    return std::ceil(float(f->ascent - f->descent + f->lineGap) * f->scale);
}

float TtfFonts::glyphHeight(float pixelSize) const {
    const TTF_Font* f = font(pixelSize);
    // A negative line gap would otherwise make the glyphs taller than the line.
    return std::min(std::ceil(float(f->ascent - f->descent) * f->scale), lineHeight(pixelSize));
}

bool TtfFonts::hasGlyph(uint32_t codepoint) const {
    // Index 0 is the font's missing-glyph box.
    return stbtt_FindGlyphIndex(&font(16)->info, int(codepoint)) != 0;
}

Image TtfFonts::rasterise(std::string_view text, float pixelSize) const {
    Image img;
    if (text.empty()) return img;
    const TTF_Font* f = font(pixelSize);
    // At least one pixel each way, so text without any advance still yields a valid image.
    img.width = std::max(1, int(width(text, pixelSize)));
    img.height = std::max(1, int(glyphHeight(pixelSize)));
    std::vector<unsigned char> coverage(size_t(img.width) * size_t(img.height), 0);
    // The row of the baseline counted from the top: 900 * 0.016 = 14.4 becomes 14.
    const float baseline = std::round(float(f->ascent) * f->scale);
    const std::vector<uint32_t> cps = codePoints(text);
    float x = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        const int cp = int(cps[i]);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&f->info, cp, &advance, &bearing);
        // The pen's fraction is rendered into the glyph and its whole part places the bitmap: x =
        // 8.4 draws at column 8 with shift 0.4. The box and the bitmap must use the same shift, or
        // gw and gh would not match.
        const float shift = x - std::floor(x);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&f->info, cp, f->scale, f->scale, shift, 0, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        // A space has an empty box: nothing to draw, but the pen still moves on below.
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> glyph(size_t(gw) * size_t(gh));
            stbtt_MakeCodepointBitmapSubpixel(&f->info, glyph.data(), gw, gh, gw, f->scale, f->scale, shift,
                                              0, cp);
            // y0 is relative to the baseline and negative above it: baseline 14 and y0 = -11 start
            // at row 3.
            const int left = int(std::floor(x)) + x0, top = int(baseline) + y0;
            for (int gy = 0; gy < gh; ++gy) {
                const int py = top + gy;
                // Parts of a glyph that reach outside the image are cut off, not written past the
                // buffer.
                if (py < 0 || py >= img.height) continue;
                for (int gx = 0; gx < gw; ++gx) {
                    const int px = left + gx;
                    if (px < 0 || px >= img.width) continue;
                    unsigned char& c = coverage[size_t(py) * size_t(img.width) + size_t(px)];
                    // Neighbouring boxes can overlap, and the maximum keeps a later glyph's empty
                    // pixels from erasing an earlier one.
                    c = std::max(c, glyph[size_t(gy) * size_t(gw) + size_t(gx)]);
                }
            }
        }
        x += float(advance) * f->scale;
        if (i + 1 < cps.size())
            x += float(stbtt_GetCodepointKernAdvance(&f->info, cp, int(cps[i + 1]))) * f->scale;
    }
    // Colour stays white even where coverage is 0, so filtering at the edges does not mix in
    // black.
    img.rgba.resize(coverage.size() * 4);
    for (size_t i = 0; i < coverage.size(); ++i) {
        img.rgba[i * 4 + 0] = 255;
        img.rgba[i * 4 + 1] = 255;
        img.rgba[i * 4 + 2] = 255;
        img.rgba[i * 4 + 3] = coverage[i];
    }
    return img;
}

} // namespace lv
