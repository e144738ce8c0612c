#pragma once
// A field that names a model (content/models/*.gltf|*.glb).
#include "platform/content/AssetRef.h"

namespace lv {

struct ModelAsset {
    static constexpr std::string_view kind = "model";
    static constexpr std::string_view described = "model";
};
using ModelRef = AssetRef<ModelAsset>;

} // namespace lv
