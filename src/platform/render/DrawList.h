#pragma once
// What one frame shows, gathered from the scene without any GL: the camera's matrices, the light,
// the environment, opaque meshes grouped by mesh (so each group is one instanced draw), and the
// see-through things (transparent meshes, sprites, particle effects) sorted back to front.
// The GL renderer draws it; tests and the benchmark build it headless.
#include <cstdint>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/render/MeshData.h"
#include "platform/render/PrimitiveMesh.h"

namespace lv {

class Camera;
class DepthOfField;
class DirectionalLight;
class Engine;
class RenderSettings;

// A built-in shape, or a model by name when model is not empty.
struct MeshKey {
    PrimitiveShape shape = PrimitiveShape::Box;
    std::string model;
    MeshDetail detail = MeshDetail::Full; // built-in shapes only
    bool operator==(const MeshKey&) const = default;
};

struct MeshInstance {
    glm::mat4 model{1};
    glm::vec4 colour{1};
    glm::vec4 emissive{0}; // rgb; w is 1 when the mesh receives shadows
};

struct MeshBatch {
    MeshKey key;
    std::vector<MeshInstance> opaque;  // drawn lit, in one instanced call per part
    std::vector<MeshInstance> casters; // drawn into the shadow map (opaque or not)
};

// A camera-facing or oriented quad: centre plus half-extent axes, in world space.
struct Quad {
    glm::vec3 centre{0};
    glm::vec3 halfRight{0.5f, 0, 0};
    glm::vec3 halfUp{0, 0.5f, 0};
    glm::vec4 colour{1};
};

struct TransparentItem {
    enum class Kind { Mesh, Quads } kind = Kind::Mesh;
    float depth = 0; // along the camera's forward axis
    // Kind::Mesh
    MeshKey key;
    MeshInstance instance;
    // Kind::Quads: quads[first, first + count) with one picture ("" is the plain or dot default)
    std::string picture;
    bool particles = false; // particles default to a soft dot, sprites to a plain quad
    size_t first = 0;
    size_t count = 0;
};

struct Environment {
    glm::vec3 lightDirection{0, -1, 0}; // the way the light travels
    glm::vec3 lightColour{0};           // colour times intensity; black without a light
    glm::vec3 ambient{0.4f};
    bool fog = false;
    int fogMode = 0; // FogMode
    glm::vec3 fogColour{0.5f};
    float fogStart = 10, fogEnd = 80, fogDensity = 0.02f;
    float shadowDistance = 40;
    bool shadows = false; // a light exists and something casts
};

struct DepthOfFieldView {
    bool enabled = false;
    float focusDistance = 10, aperture = 0.15f, strength = 6;
};

class DrawList {
public:
    // Gathers the scene as the current camera sees it; false (and an empty list) without a camera.
    // Meshes outside the camera's view are left out of the lit passes (they may still cast
    // shadows into it), and casters outside the light's shadow box are left out of the shadow
    // pass. Built-in shapes smaller on screen than lowDetailBelow pixels across, and every
    // shadow caster, use the low tessellation.
    bool build(Engine& engine, glm::vec2 screenSize);
    float lowDetailBelow = 64;
    // A model's bounds in its own space, or null when it is not known (not loaded, or broken):
    // such a model is never culled. Without it no model is.
    std::function<const MeshBounds*(const std::string& model)> modelBounds;

    const Camera* camera() const { return camera_; }
    glm::vec4 clearColour() const { return clearColour_; }
    const glm::mat4& view() const { return view_; }
    const glm::mat4& projection() const { return projection_; }
    const glm::mat4& viewProjection() const { return viewProjection_; }
    glm::vec3 cameraPosition() const { return cameraPosition_; }
    glm::vec3 cameraForward() const { return cameraForward_; }
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    const Environment& environment() const { return environment_; }
    const DepthOfFieldView& depthOfField() const { return dof_; }

    // Batches keep their storage between frames; a batch may be empty this frame.
    const std::vector<MeshBatch>& batches() const { return batches_; }
    const std::vector<TransparentItem>& transparent() const { return transparent_; }
    const std::vector<Quad>& quads() const { return quads_; }
    size_t objectCount() const { return objects_; }
    size_t culledCount() const { return culled_; }              // left out of the lit passes
    size_t culledCasterCount() const { return culledCasters_; } // left out of the shadow map

private:
    MeshBatch& batchFor(const MeshKey& key);
    void addQuads(const TransparentItem& item);
    void clear();
    void keepCastersInShadowBox();

    const Camera* camera_ = nullptr;
    glm::vec4 clearColour_{0, 0, 0, 1};
    glm::mat4 view_{1}, projection_{1}, viewProjection_{1};
    glm::vec3 cameraPosition_{0}, cameraForward_{0, 0, 1}, cameraRight_{1, 0, 0}, cameraUp_{0, 1, 0};
    float near_ = 0.3f, far_ = 1000;
    Environment environment_;
    DepthOfFieldView dof_;
    std::vector<MeshBatch> batches_;
    std::vector<TransparentItem> transparent_;
    std::vector<Quad> quads_;
    size_t objects_ = 0;
    size_t culled_ = 0;
    size_t culledCasters_ = 0;
    // Casters wait for the light (found anywhere in the scene) to know its box.
    struct PendingCaster {
        size_t batch;
        MeshInstance instance;
        glm::vec3 centre;
        float radius;
    };
    std::vector<PendingCaster> casters_;
    glm::vec4 frustum_[6];
    float pixelsPerUnitAtOneMetre_ = 1;
};

} // namespace lv
