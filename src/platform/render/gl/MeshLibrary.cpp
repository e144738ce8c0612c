#include "platform/render/gl/MeshLibrary.h"

#include "platform/render/ModelLoader.h"

namespace lv {

const std::vector<std::unique_ptr<GlMesh>>& MeshLibrary::parts(const MeshKey& key) {
    if (key.model.empty()) {
        auto& slot = primitives_[int(key.shape)][int(key.detail)];
        if (slot.empty()) {
            slot.push_back(std::make_unique<GlMesh>(makePrimitiveMesh(key.shape, key.detail)));
            ++made_;
        }
        return slot;
    }
    if (auto it = models_.find(key.model); it != models_.end()) return it->second;
    auto& slot = models_[key.model];
    ++made_;
    if (auto path = locator_.locate("model", key.model)) {
        std::string error;
        if (auto model = loadModel(*path, error)) {
            for (const MeshData& part : model->parts)
                slot.push_back(std::make_unique<GlMesh>(part));
            bounds_[key.model] = model->bounds;
        } else
            locator_.problem(error);
    }
    return slot;
}

const MeshBounds* MeshLibrary::modelBounds(const std::string& model) {
    if (auto it = bounds_.find(model); it != bounds_.end()) return &it->second;
    MeshKey key;
    key.model = model;
    parts(key);
    auto it = bounds_.find(model);
    // No entry means the load failed, now or earlier, since parts() stores bounds only for a
    // loaded model.
    return it == bounds_.end() ? nullptr : &it->second;
}

} // namespace lv
