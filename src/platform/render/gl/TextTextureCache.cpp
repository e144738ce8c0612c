#include "platform/render/gl/TextTextureCache.h"

#include <cmath>

namespace lv {

const GlTexture* TextTextureCache::line(std::string_view text, float pixelSize) {
    if (text.empty()) return nullptr;
    auto key = std::make_pair(int(std::lround(pixelSize)), std::string(text));
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        const Image img = fonts_->rasterise(text, pixelSize);
        Entry e;
        if (!img.empty()) e.texture = std::make_unique<GlTexture>(img, false);
        it = entries_.emplace(std::move(key), std::move(e)).first;
        ++made_;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

void TextTextureCache::endFrame(uint64_t maxIdleFrames) {
    ++frame_;
    // With 120, a line last used at frame 10 goes at 131.
    for (auto it = entries_.begin(); it != entries_.end();)
        it = frame_ - it->second.lastUsed > maxIdleFrames ? entries_.erase(it) : std::next(it);
}

} // namespace lv
