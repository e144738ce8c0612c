/*
 * Tells content what the render module offers: enum spellings, component types, and the folders
 * and extensions of its assets.
 */
#include "platform/render/RenderComponents.h"

#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/DepthOfField.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"

namespace lv {

void registerRenderComponents(ComponentRegistry& r) {
    // The strings are the spellings content uses for these values, so renaming one breaks files
    // that contain it.
    r.addEnum<PrimitiveShape>({{"Box", PrimitiveShape::Box},
                               {"Sphere", PrimitiveShape::Sphere},
                               {"Capsule", PrimitiveShape::Capsule},
                               {"Cylinder", PrimitiveShape::Cylinder},
                               {"Plane", PrimitiveShape::Plane},
                               {"Quad", PrimitiveShape::Quad}});
    r.addEnum<FogMode>({{"Linear", FogMode::Linear},
                        {"Exponential", FogMode::Exponential},
                        {"ExponentialSquared", FogMode::ExponentialSquared}});

    r.add<Camera>();
    r.add<MeshRenderer>();
    r.add<DirectionalLight>();
    r.add<RenderSettings>();
    r.add<SpriteRenderer>();
    r.add<ParticleEffect>();
    r.add<DepthOfField>();
}

void addRenderAssetKinds(Content& content) {
    // "model" must stay equal to ModelAsset::kind, and both kind names are also used by
    // checkRenderAssets(). Adding an extension here needs a loader that can read it: loadPicture()
    // hands everything except .json to stb_image.
    content.addAssetKind("model", "models", {".gltf", ".glb"});
    content.addAssetKind("picture", "pictures", {".png", ".json"});
}

} // namespace lv
