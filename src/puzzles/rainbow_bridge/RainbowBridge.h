#pragma once
// One tile of the rainbow bridge: a trigger volume of one colour.
//
// A tile is safe when its colour is the one last stepped on or the next in rainbow order (red
// after purple; only red before the first step). isTrap is worked out every frame, so a step is
// judged against the state before it. Stepping on a trap resets the bridge to Null and starts
// Teleport: the failure sound, the fall effect over the player, ~100 frames of being drawn into
// the tile's centre, then the player is put at the start point (or the mid-way point when isMid).
// The player is not frozen meanwhile.
#include <cstdint>

#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class RainbowBridge : public Component {
    LV_COMPONENT(RainbowBridge)
    enum class Colors : std::int32_t {
        Red = 0,
        Orange = 1,
        Yellow = 2,
        Green = 3,
        Blue = 4,
        Indigo = 5,
        Purple = 6
    };

    static constexpr int kFallSteps = 100;
    static constexpr float kDrawInRate = 1.2f;
    static constexpr double kStepWait = 0.01;
    static constexpr double kEffectSeconds = 4;

    Handle<SceneObject> startPosition;
    Handle<SceneObject> midPosition;
    bool isMid = false;
    Handle<AudioSource> audio;
    Colors cState = Colors::Red;
    bool isTrap = false;
    Handle<SceneObject> player;
    bool hasTeleported = false;
    TemplateRef teleportEffectFac;

    void onBegin() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void CheckColor();
    void ColorPressed();
    Sequence Teleport();

    // Whether a tile of this colour may be stepped on when `state` was the last colour (7 = none).
    static bool isSafe(std::int32_t state, Colors tile);
};

} // namespace lv
