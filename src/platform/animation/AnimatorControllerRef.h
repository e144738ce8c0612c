#pragma once
// A field naming an animator controller of the content (content/animations/controllers/).
#include "platform/content/AssetRef.h"

namespace lv {

struct AnimatorControllerAsset {
    static constexpr std::string_view kind = "controller";
    static constexpr std::string_view described = "animator controller";
};
using AnimatorControllerRef = AssetRef<AnimatorControllerAsset>;

} // namespace lv
