#pragma once
// The fog that blocks a passage, on the fog's trigger volume (one per scene, reached as Instance).
// Setting the fog cube down inside it, with the player's hands empty, clears the passage once:
// the fog stops emitting, the cube's sound fades out and the cube goes 6 s later, and
// MapTransition covers the screen while the terrain is swapped for its fog-free version, the
// music starts, the blocking platform goes and the talk button slides out.
//
// The fog's particle effects are the scene objects named "Fog" and "SubFog", found at begin.
#include <glm/vec4.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class ParticleEffect;
class UiImage;

class FogSound : public Component {
    LV_COMPONENT(FogSound)
    static constexpr int kFadeSteps = 100;
    static constexpr float kFadeAlphaStep = 0.01f;
    static constexpr double kBeforeFadeSeconds = 1.5;
    static constexpr double kCoveredSeconds = 3;
    static constexpr float kCubeFadeTime = 0.022f;
    static constexpr double kCubeRemovalSeconds = 6;

    Handle<SceneObject> platform;
    static inline Handle<FogSound> Instance;
    Handle<ParticleEffect> fog;
    Handle<ParticleEffect> subFog;
    Handle<SceneObject> preFogTerrain;
    Handle<SceneObject> postFogTerrain;
    Handle<SceneObject> BGM;
    float UIfadeSpeed = 0.01f;
    Handle<UiImage> fadeImage;
    bool fogcubeIn = false;

    void onCreate() override;
    void onBegin() override;
    void onTriggerStay(Collider& other) override;

    Sequence MapTransition();

private:
    Handle<ParticleEffect> effectNamed(std::string_view name) const;
};

} // namespace lv
