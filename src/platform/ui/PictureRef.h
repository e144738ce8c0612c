#pragma once
// A picture in content/pictures/. An image without a picture is a plain rectangle of its colour.
#include "platform/content/AssetRef.h"

namespace lv {

struct PictureAsset {
    static constexpr std::string_view kind = "picture";
    static constexpr std::string_view described = "picture";
};
using PictureRef = AssetRef<PictureAsset>;

} // namespace lv
