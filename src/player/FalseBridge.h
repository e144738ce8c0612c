#pragma once
// A false bridge piece: the player who touches it is drawn into it, floats, shows the teleport
// effect and is put back at the scene's "StartPosition".
//   Idle -(player contact)-> In -(0.5 s)-> While -(Teleport, 0.5 s later)-> Out -(0.5 s)-> Idle
// A player contact in any phase starts In again.
#include <cstdint>

#include "platform/content/Describe.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"

namespace lv {

class Animator;

class FalseBridge : public Component {
    LV_COMPONENT(FalseBridge)
    enum class TeleportState : int32_t { Idle = 0, In = 1, While = 2, Out = 3 };

    static constexpr float kPhaseSeconds = 0.5f;
    static constexpr float kDrawInFactor = 0.05f;
    static constexpr double kTeleportDelay = 0.5;
    static constexpr double kEffectSeconds = 3;

    // Shared by every bridge: each moves the object that last touched any of them.
    static Handle<SceneObject> player;

    Handle<SceneObject> startPos;
    Handle<Animator> anim;
    Handle<SceneObject> effectPosition;
    TemplateRef teleportEffect;
    bool onEffect = false;
    float currentTime = 0;
    TeleportState tState = TeleportState::Idle;

    void onBegin() override;
    void onFrame() override;
    void onContactBegin(Collider& other) override;

    void Idle();
    void In();
    void While();
    void Out();
    void TeleportEffect();
    void Teleport();
};

} // namespace lv
