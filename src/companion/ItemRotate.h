#pragma once
// The visual of a carryable item: the one direct child of the item's root. It spins steadily,
// floats the root into its carry pose while the player carries it, and runs the settle-and-vanish
// sequence when a keystone holds it (isIn) or a puzzle dismisses it (Disappear).
//
// Per frame, in this order: carry pose and "isHold"; spin; settling (effect once; unless
// dontDisappear: trail stops, shrink, root removed 5 s after settling began); isLerp shrink.
#include <glm/vec3.hpp>

#include "platform/content/Describe.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Animator;
class ParticleEffect;

class ItemRotate : public Component {
    LV_COMPONENT(ItemRotate)
    // In the player's local frame: beside and above the player's origin.
    static constexpr glm::vec3 kCarryPose{0.4f, 1.0f, 0.0f};
    static constexpr float kCarryFollow = 0.1f;
    static constexpr float kShrink = 0.03f;
    static constexpr double kSettleRemovalSeconds = 5;
    static constexpr double kDisappearRemovalSeconds = 4.5;

    Handle<Animator> anim;
    Handle<ParticleEffect> trail;
    float rotateSpeed = 100; // degrees per second about the visual's x and z axes
    bool dontDisappear = false;
    bool itemDisabled = false;
    bool isIn = false;
    bool effectOn = false;
    TemplateRef disappearEffectFac;
    bool isLerp = false;

    void onBegin() override;
    void onFrame() override;

    void Disappear();
    void starIn();
    void starOut();

private:
    SceneObject& itemRoot() const;
    void followCarry();
    void settle();
    void shrink();
    void createEffect();
};

} // namespace lv
