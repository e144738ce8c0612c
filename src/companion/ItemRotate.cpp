/*
 * Animates an item's visual and, through itemRoot, moves and removes the whole item. Carrying is
 * polled from the player each frame, while the end of the item is started from outside, by isIn or
 * by a call to Disappear. Spin and shrinking act on this object alone; the carry pose and the
 * delayed removal act on the root.
 */
#include "companion/ItemRotate.h"
#include "platform/content/Registry.h"

#include <glm/common.hpp>

#include "companion/PlayerLink.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Euler.h"
#include "platform/render/ParticleEffect.h"

namespace lv {

void ItemRotate::describe(TypeBuilder<ItemRotate>& type) {
    type.LV_FIELD(anim)
        .LV_FIELD(trail)
        .LV_FIELD(rotateSpeed)
        .LV_FIELD(dontDisappear)
        .LV_FIELD(itemDisabled)
        .LV_FIELD(isIn)
        .LV_FIELD(effectOn)
        .LV_FIELD(disappearEffectFac)
        .LV_FIELD(isLerp)
        .LV_OP(Disappear)
        .LV_OP(starIn)
        .LV_OP(starOut);
}

void ItemRotate::onBegin() {
    anim = getComponent<Animator>();
    // ParticleEffect's own `lifetime` field hides the component's lifetime token.
    ParticleEffect* effect = object().getComponentInChildren<ParticleEffect>(true);
    // An item without a particle effect gets an empty handle, which settle checks before use.
    trail = Handle<ParticleEffect>(effect, effect ? static_cast<Component*>(effect)->lifetime() : nullptr);
}

SceneObject& ItemRotate::itemRoot() const {
    // An item's visual always hangs from its root; a lone visual stands for itself.
    return object().parent() ? *object().parent() : object();
}

void ItemRotate::onFrame() {
    followCarry();
    const float spin = rotateSpeed * float(engine().time().frameTime());
    // Multiplying on the right turns the visual about its own axes. At the default speed a 0.02 s
    // frame adds 2 degrees on x and on z.
    object().setLocalRotation(object().localRotation() * quatFromEuler({spin, 0, spin}));
    if (isIn) settle();
    if (isLerp) shrink();
}

void ItemRotate::followCarry() {
    const PlayerControl* player = scenePlayer();
    if (!player || !player->holdingItem) {
        starOut();
        return;
    }
    // Roots have unique names in a scene, so the name tells whether this is the carried item.
    const SceneObject* carried = player->currentHoldingItem.get();
    SceneObject& root = itemRoot();
    if (!carried || carried->name() != root.name()) return;
    // Closes a tenth of the gap per frame, whatever the frame time: a local x of 0 becomes 0.04,
    // then 0.076, on its way to 0.4.
    root.setLocalPosition(glm::mix(root.localPosition(), kCarryPose, kCarryFollow));
    starIn();
}

void ItemRotate::settle() {
    // settle runs on every frame while isIn is set, so this latch keeps the effect to one copy,
    // also for an item that stays.
    if (!effectOn) {
        createEffect();
        effectOn = true;
    }
    if (dontDisappear) return;
    if (ParticleEffect* t = trail.get()) t->looping = false;
    shrink();
    // Asked again every frame; the engine keeps the earliest request.
    engine().destroy(&itemRoot(), kSettleRemovalSeconds);
}

void ItemRotate::shrink() {
    // Takes 3% off the scale per call, leaving about 5% after 100 calls. It approaches zero
    // without landing on it, so the timed removal is what finally clears the item.
    object().setLocalScale(glm::mix(object().localScale(), glm::vec3(0), kShrink));
}

void ItemRotate::createEffect() {
    if (disappearEffectFac.empty()) return;
    Content* content = engine().service<Content>();
    if (!content) return;
    // As a child of the visual, the effect takes on its spin and shrinking.
    if (SceneObject* effect = content->instantiate(disappearEffectFac, &object()))
        effect->setLocalPosition({0, 0, 0});
}

// Has no latch, so each call makes another effect. It ignores dontDisappear, and onFrame carries
// on the shrinking through isLerp.
void ItemRotate::Disappear() {
    createEffect();
    isLerp = true;
    engine().destroy(&itemRoot(), kDisappearRemovalSeconds);
}

void ItemRotate::starIn() {
    if (Animator* a = anim.get()) a->setBool("isHold", true);
}

void ItemRotate::starOut() {
    if (Animator* a = anim.get()) a->setBool("isHold", false);
}

} // namespace lv
