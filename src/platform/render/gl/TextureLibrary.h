#pragma once
// Pictures on the GPU by name, loaded on first use. A missing or broken picture is reported once
// and then draws as plain white, so the colour it is tinted with still shows.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/gl/AssetLocator.h"
#include "platform/render/gl/GlTexture.h"

namespace lv {

class TextureLibrary {
public:
    explicit TextureLibrary(AssetLocator locator);
    // The picture's texture; white for "" or one that cannot be loaded.
    const GlTexture& picture(std::string_view name);
    const GlTexture& white() const { return *white_; }
    // A round dot that fades to its edge: particles without a picture of their own.
    const GlTexture& softDot() const { return *softDot_; }
    // The picture's texture only if it loaded (null otherwise, also for "").
    const GlTexture* find(std::string_view name);
    // Pictures looked for so far, loaded or not.
    int made() const { return int(pictures_.size()); }

private:
    AssetLocator locator_;
    std::unique_ptr<GlTexture> white_, softDot_;
    std::map<std::string, std::unique_ptr<GlTexture>, std::less<>> pictures_;
};

} // namespace lv
