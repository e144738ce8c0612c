#pragma once
// Models are glTF files (content/models/*.gltf or *.glb). glTF is right-handed with its front
// along +Z and its right along -X; we mirror X so a model's front faces our +Z and keep our
// winding rule (MeshData.h). Node transforms are baked in; textures are not used: each part keeps
// its material's base colour factor.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/MeshData.h"

namespace lv {

struct ModelData {
    std::vector<MeshData> parts; // one per triangle primitive
    MeshBounds bounds;
};

// On failure returns nothing and sets error to "<file>: <where>: <what>".
std::optional<ModelData> loadModel(const std::filesystem::path& file, std::string& error);

} // namespace lv
