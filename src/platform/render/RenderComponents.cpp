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
    r.addEnum<PrimitiveShape>({{"Box", PrimitiveShape::Box},
                               {"Sphere", PrimitiveShape::Sphere},
                               {"Capsule", PrimitiveShape::Capsule},
                               {"Cylinder", PrimitiveShape::Cylinder},
                               {"Plane", PrimitiveShape::Plane},
                               {"Quad", PrimitiveShape::Quad}});
    r.addEnum<FogMode>({{"Linear", FogMode::Linear},
                        {"Exponential", FogMode::Exponential},
                        {"ExponentialSquared", FogMode::ExponentialSquared}});

    r.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth)
        .field("clearColour", &Camera::clearColour);
    r.add<MeshRenderer>("MeshRenderer")
        .field("shape", &MeshRenderer::shape)
        .field("model", &MeshRenderer::model)
        .field("baseColour", &MeshRenderer::baseColour)
        .field("emissiveColour", &MeshRenderer::emissiveColour)
        .field("castShadow", &MeshRenderer::castShadow)
        .field("receiveShadow", &MeshRenderer::receiveShadow);
    r.add<DirectionalLight>("DirectionalLight")
        .field("colour", &DirectionalLight::colour)
        .field("intensity", &DirectionalLight::intensity)
        .field("ambientColour", &DirectionalLight::ambientColour)
        .field("ambientIntensity", &DirectionalLight::ambientIntensity);
    r.add<RenderSettings>("RenderSettings")
        .field("fog", &RenderSettings::fog)
        .field("fogMode", &RenderSettings::fogMode)
        .field("fogColour", &RenderSettings::fogColour)
        .field("fogStart", &RenderSettings::fogStart)
        .field("fogEnd", &RenderSettings::fogEnd)
        .field("fogDensity", &RenderSettings::fogDensity)
        .field("overrideAmbient", &RenderSettings::overrideAmbient)
        .field("ambientColour", &RenderSettings::ambientColour)
        .field("ambientIntensity", &RenderSettings::ambientIntensity)
        .field("shadowDistance", &RenderSettings::shadowDistance);
    r.add<SpriteRenderer>("SpriteRenderer")
        .field("picture", &SpriteRenderer::picture)
        .field("colour", &SpriteRenderer::colour)
        .field("size", &SpriteRenderer::size)
        .field("faceCamera", &SpriteRenderer::faceCamera);
    r.add<ParticleEffect>("ParticleEffect")
        .field("rate", &ParticleEffect::rate)
        .within(0, 10000)
        .field("burstCount", &ParticleEffect::burstCount)
        .within(0, 10000)
        .field("lifetime", &ParticleEffect::lifetime)
        .within(0, 3600)
        .field("startSpeed", &ParticleEffect::startSpeed)
        .field("spreadAngle", &ParticleEffect::spreadAngle)
        .field("radius", &ParticleEffect::radius)
        .field("gravityFactor", &ParticleEffect::gravityFactor)
        .field("startSize", &ParticleEffect::startSize)
        .field("endSize", &ParticleEffect::endSize)
        .field("startColour", &ParticleEffect::startColour)
        .field("endColour", &ParticleEffect::endColour)
        .field("maxParticles", &ParticleEffect::maxParticles)
        .within(0, 10000)
        .field("looping", &ParticleEffect::looping)
        .field("duration", &ParticleEffect::duration)
        .within(0, 3600)
        .field("playOnCreate", &ParticleEffect::playOnCreate)
        .field("destroyWhenDone", &ParticleEffect::destroyWhenDone)
        .field("seed", &ParticleEffect::seed)
        .field("picture", &ParticleEffect::picture)
        .op("Play", &ParticleEffect::play)
        .op("Stop", &ParticleEffect::stop)
        .op("Clear", &ParticleEffect::clear);
    r.add<DepthOfField>("DepthOfField")
        .field("focusDistance", &DepthOfField::focusDistance)
        .field("aperture", &DepthOfField::aperture)
        .field("strength", &DepthOfField::strength);
}

void addRenderAssetKinds(Content& content) {
    content.addAssetKind("model", "models", {".gltf", ".glb"});
    content.addAssetKind("picture", "pictures", {".png", ".json"});
}

} // namespace lv
