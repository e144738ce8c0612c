#pragma once
// The fog cube's voice, on the cube's root (whose name carries "FogCube"). While the cube lies
// its sound swells toward full volume, while it is carried it falls toward silence, by 2 % of the
// remaining difference each frame and one frame behind the carrying state, so a player can go
// looking for it by ear. Once the fog has taken the cube, the fog's fade-out owns the volume.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class FogCubeSound : public Component {
    LV_COMPONENT(FogCubeSound)
    enum class CubeState : int32_t { on = 0, off = 1 };
    static constexpr float kVolumeFollow = 0.02f;

    Handle<AudioSource> audioSource;
    CubeState cState = CubeState::off;

    void onBegin() override;
    void onFrame() override;
};

} // namespace lv
