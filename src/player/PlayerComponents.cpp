#include "player/PlayerComponents.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/VirtualJoystick.h"
#include "player/Billboard.h"
#include "player/CameraMovement.h"
#include "player/FalseBridge.h"
#include "player/Goal.h"
#include "player/LandTrigger.h"
#include "player/Ledge.h"
#include "player/MovementAnchor.h"
#include "player/PlayerCollider.h"
#include "player/PlayerControl.h"
#include "player/PlayerSound.h"
#include "player/WaterFall.h"

namespace lv {

namespace {

void registerController(ComponentRegistry& r) {
    r.addEnum<PlayerState>(
        {{"Idle", PlayerState::Idle}, {"Move", PlayerState::Move}, {"Ledge", PlayerState::Ledge}});
    r.add<PlayerControl>("PlayerControl")
        .field("walkSpeed", &PlayerControl::walkSpeed)
        .field("isWalking", &PlayerControl::isWalking)
        .field("targetMoveAmount", &PlayerControl::targetMoveAmount)
        .field("targetDir", &PlayerControl::targetDir)
        .field("rb", &PlayerControl::rb)
        .field("anim", &PlayerControl::anim)
        .field("dureza", &PlayerControl::dureza)
        .field("joystick", &PlayerControl::joystick)
        .field("cameraAnchor", &PlayerControl::cameraAnchor)
        .field("ledgeJumpClick", &PlayerControl::ledgeJumpClick)
        .field("isLedge", &PlayerControl::isLedge)
        .field("ledge", &PlayerControl::ledge)
        .field("touchDuration", &PlayerControl::touchDuration)
        .field("singleTap", &PlayerControl::singleTap)
        .field("pState", &PlayerControl::pState)
        .field("landTrigger", &PlayerControl::landTrigger)
        .field("frontRayPos", &PlayerControl::frontRayPos)
        .field("frontRayPosHigh", &PlayerControl::frontRayPosHigh)
        .field("cliffRayPos", &PlayerControl::cliffRayPos)
        .field("cliffRayPosRight", &PlayerControl::cliffRayPosRight)
        .field("cliffRayPosLeft", &PlayerControl::cliffRayPosLeft)
        .field("cliffDistance", &PlayerControl::cliffDistance)
        .field("currentNearItem", &PlayerControl::currentNearItem)
        .field("nearItem", &PlayerControl::nearItem)
        .field("currentHoldingItem", &PlayerControl::currentHoldingItem)
        .field("holdingItem", &PlayerControl::holdingItem)
        .field("pausePlayer", &PlayerControl::pausePlayer)
        .field("isCoroutineStarted", &PlayerControl::isCoroutineStarted)
        .field("currentTime", &PlayerControl::currentTime)
        .field("nearNPC", &PlayerControl::nearNPC)
        .op("ResetPlayerPosition", &PlayerControl::ResetPlayerPosition)
        .op("ResetCameraAnchor", &PlayerControl::ResetCameraAnchor)
        .op("LedgeJump", &PlayerControl::LedgeJump);
    r.add<PlayerCollider>("PlayerCollider").field("rb", &PlayerCollider::rb);
}

void registerCameraAndLedges(ComponentRegistry& r) {
    r.add<CameraMovement>("CameraMovement")
        .field("rotSpeed", &CameraMovement::rotSpeed)
        .field("dureza", &CameraMovement::dureza)
        .field("touchDuration", &CameraMovement::touchDuration);
    r.add<Billboard>("Billboard");
    r.add<Ledge>("Ledge");
    r.add<LandTrigger>("LandTrigger");
}

void registerSoundAndWater(ComponentRegistry& r) {
    r.add<PlayerSound>("PlayerSound")
        .field("audioSource", &PlayerSound::audioSource)
        .field("rightStep", &PlayerSound::rightStep)
        .field("leftStep", &PlayerSound::leftStep)
        .field("rightStepWater", &PlayerSound::rightStepWater)
        .field("leftStepWater", &PlayerSound::leftStepWater)
        .field("landing", &PlayerSound::landing)
        .field("isWater", &PlayerSound::isWater)
        .op("stepSoundRight", &PlayerSound::stepSoundRight)
        .op("stepSoundLeft", &PlayerSound::stepSoundLeft)
        .op("landingSound", &PlayerSound::landingSound);
    r.add<WaterFall>("WaterFall");
}

void registerAnchorsAndBridges(ComponentRegistry& r) {
    r.add<MovementAnchor>("MovementAnchor")
        .field("velocity", &MovementAnchor::velocity)
        .field("gravityDir", &MovementAnchor::gravityDir)
        .field("gravityModifier", &MovementAnchor::gravityModifier);
    r.addEnum<FalseBridge::TeleportState>({{"Idle", FalseBridge::TeleportState::Idle},
                                           {"In", FalseBridge::TeleportState::In},
                                           {"While", FalseBridge::TeleportState::While},
                                           {"Out", FalseBridge::TeleportState::Out}});
    r.add<FalseBridge>("FalseBridge")
        .field("startPos", &FalseBridge::startPos)
        .field("anim", &FalseBridge::anim)
        .field("effectPosition", &FalseBridge::effectPosition)
        .field("teleportEffect", &FalseBridge::teleportEffect)
        .field("onEffect", &FalseBridge::onEffect)
        .field("currentTime", &FalseBridge::currentTime)
        .field("tState", &FalseBridge::tState)
        .op("Idle", &FalseBridge::Idle)
        .op("In", &FalseBridge::In)
        .op("While", &FalseBridge::While)
        .op("Out", &FalseBridge::Out)
        .op("TeleportEffect", &FalseBridge::TeleportEffect)
        .op("Teleport", &FalseBridge::Teleport);
    r.add<Goal>("Goal")
        .field("stayTime", &Goal::stayTime)
        .field("currentTime", &Goal::currentTime)
        .field("rb", &Goal::rb);
}

} // namespace

void registerPlayerComponents(ComponentRegistry& registry) {
    registerController(registry);
    registerCameraAndLedges(registry);
    registerSoundAndWater(registry);
    registerAnchorsAndBridges(registry);
}

} // namespace lv
