#pragma once
// The GPU meshes the scene uses: each built-in shape once, each model file once. A model that is
// missing or broken is reported once and then draws nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/gl/AssetLocator.h"
#include "platform/render/gl/GlMesh.h"

namespace lv {

class MeshLibrary {
public:
    explicit MeshLibrary(AssetLocator locator) : locator_(std::move(locator)) {}
    // The parts to draw for a key (empty for a model that failed to load).
    const std::vector<std::unique_ptr<GlMesh>>& parts(const MeshKey& key);
    // A model's bounds in its own space, loading it if need be (null when it failed to load).
    const MeshBounds* modelBounds(const std::string& model);
    // Meshes made so far: built-in shapes, and models looked for (loaded or not).
    int made() const { return made_; }

private:
    AssetLocator locator_;
    std::vector<std::unique_ptr<GlMesh>> primitives_[6][2]; // by shape and detail
    std::map<std::string, std::vector<std::unique_ptr<GlMesh>>, std::less<>> models_;
    std::map<std::string, MeshBounds, std::less<>> bounds_;
    int made_ = 0;
};

} // namespace lv
