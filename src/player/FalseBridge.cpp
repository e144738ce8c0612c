/*
 * Moves the player back to a start point through a four-phase state machine that onFrame advances.
 * A contact chooses the object to move and enters In; In and Out count frame time in the shared
 * currentTime and set it to zero as they finish, while While waits for a delayed call to Teleport.
 * onEffect keeps that call from being scheduled again on later frames, and Idle clears it.
 */
#include "player/FalseBridge.h"
#include "platform/content/Registry.h"

#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/AnimatorCalls.h"
#include "player/Rotations.h"

namespace lv {

void FalseBridge::describe(TypeBuilder<FalseBridge>& type) {
    type.LV_FIELD(startPos)
        .LV_FIELD(anim)
        .LV_FIELD(effectPosition)
        .LV_FIELD(teleportEffect)
        .LV_FIELD(onEffect)
        .LV_FIELD(currentTime)
        .LV_FIELD(tState)
        .LV_OP(Idle)
        .LV_OP(In)
        .LV_OP(While)
        .LV_OP(Out)
        .LV_OP(TeleportEffect)
        .LV_OP(Teleport);
}

Handle<SceneObject> FalseBridge::player;

void FalseBridge::onBegin() {
    startPos = engine().find("StartPosition");
    if (SceneObject* p = engine().find("Player")) anim = p->getComponent<Animator>();
    tState = TeleportState::Idle;
    if (!startPos)
        engine().log().error(object().path() + ": FalseBridge: the scene has no \"StartPosition\"");
}

void FalseBridge::onContactBegin(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    // The touching collider may sit on a child of the body, so the body's object is the one moved;
    // without a body it is the collider's own object.
    Rigidbody* body = other.attachedRigidbody();
    player = body ? &body->object() : &other.object();
    tState = TeleportState::In;
}

void FalseBridge::onFrame() {
    switch (tState) {
    case TeleportState::Idle:
        Idle();
        break;
    case TeleportState::In:
        In();
        break;
    case TeleportState::While:
        While();
        break;
    case TeleportState::Out:
        Out();
        break;
    }
}

void FalseBridge::Idle() {
    onEffect = false;
}

void FalseBridge::In() {
    setAnimatorBool(anim, "isFloat", true);
    // The factor is applied once per frame and not scaled by frame time, so the number of frames
    // in the phase decides how near the player is drawn.
    if (SceneObject* p = player.get())
        p->setPosition(slerpVector(p->position(), object().position(), kDrawInFactor));
    currentTime += float(engine().time().frameTime());
    // The comparison is strict and checked after adding: with frames of 0.2 s the sums are 0.2,
    // 0.4 and 0.6, so the third frame ends the phase.
    if (currentTime > kPhaseSeconds) {
        currentTime = 0;
        tState = TeleportState::While;
    }
}

void FalseBridge::While() {
    // This phase lasts about 30 frames at 60 frames per second; without the flag each of them
    // would start another effect and another delayed Teleport.
    if (onEffect) return;
    TeleportEffect();
    invoke("Teleport", kTeleportDelay, [this] { Teleport(); });
    onEffect = true;
}

void FalseBridge::Out() {
    currentTime += float(engine().time().frameTime());
    if (currentTime > kPhaseSeconds) {
        setAnimatorBool(anim, "isFloat", false);
        currentTime = 0;
        tState = TeleportState::Idle;
    }
}

void FalseBridge::TeleportEffect() {
    Content* content = engine().service<Content>();
    SceneObject* p = player.get();
    // The effect is optional: returning here does not stop While from scheduling the teleport.
    if (!content || !p || teleportEffect.empty()) return;
    SceneObject* effect = content->instantiate(teleportEffect, p);
    if (!effect) return;
    if (SceneObject* at = effectPosition.get()) effect->setPosition(at->position());
    engine().destroy(effect, kEffectSeconds);
}

void FalseBridge::Teleport() {
    if (SceneObject* p = player.get())
        if (SceneObject* start = startPos.get()) p->setPosition(start->position());
    onEffect = true;
    // Set even when the player or the start point is gone, so the machine still leaves While.
    tState = TeleportState::Out;
}

} // namespace lv
