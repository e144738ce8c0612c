/*
 * Loads each picture on its first request and keeps it for the library's lifetime, so returned
 * pointers stay valid that long. picture wraps find and swaps null for white.
 */
#include "platform/render/gl/TextureLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/render/PictureLoader.h"

namespace lv {

TextureLibrary::TextureLibrary(AssetLocator locator) : locator_(std::move(locator)) {
    Image white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    white_ = std::make_unique<GlTexture>(white, false);
    std::string error;
    softDot_ = std::make_unique<GlTexture>(
        *drawPictureDescription({{"shape", "SoftDot"}, {"size", {64, 64}}}, error));
}

const GlTexture* TextureLibrary::find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second.get();
    // The slot exists before loading starts. If that fails it stays null, and later calls return
    // it above without trying or reporting again.
    auto& slot = pictures_[std::string(name)];
    if (auto path = locator_.locate("picture", name)) {
        std::string error;
        if (auto image = loadPicture(*path, error))
            slot = std::make_unique<GlTexture>(*image);
        else
            locator_.problem(error);
    }
    return slot.get();
}

const GlTexture& TextureLibrary::picture(std::string_view name) {
    const GlTexture* t = find(name);
    return t ? *t : *white_;
}

} // namespace lv
