#include "companion/CompanionComponents.h"

#include "companion/ClickSound.h"
#include "companion/CubeSound.h"
#include "companion/FairyMovement.h"
#include "companion/FairyReturnPosition.h"
#include "companion/FairySphere.h"
#include "companion/Interactable.h"
#include "companion/ItemRotate.h"
#include "companion/ItemTrigger.h"
#include "companion/StarMovement.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

namespace lv {

namespace {

void registerFairy(ComponentRegistry& registry) {
    using F = FairyMovement;
    registry.addEnum<F::FairyState>({{"Idle", F::FairyState::Idle},
                                     {"Action", F::FairyState::Action},
                                     {"ActionReturn", F::FairyState::ActionReturn}});
    registry.add<F>("FairyMovement")
        .field("hasItem", &F::hasItem)
        .field("onGo", &F::onGo)
        .field("parent", &F::parent)
        .field("targetPosition", &F::targetPosition)
        .field("startPosition", &F::startPosition)
        .field("returnPosition", &F::returnPosition)
        .field("followSpeed", &F::followSpeed)
        .field("fState", &F::fState)
        .op("Idle", &F::Idle)
        .op("Action", &F::Action)
        .op("Retrun", &F::Retrun);
    registry.add<FairyReturnPosition>("FairyReturnPosition");
    registry.add<FairySphere>("FairySphere").field("rotateSpeed", &FairySphere::rotateSpeed);
}

void registerItems(ComponentRegistry& registry) {
    registry.add<ItemTrigger>("ItemTrigger");
    registry.add<ItemRotate>("ItemRotate")
        .field("anim", &ItemRotate::anim)
        .field("trail", &ItemRotate::trail)
        .field("rotateSpeed", &ItemRotate::rotateSpeed)
        .field("dontDisappear", &ItemRotate::dontDisappear)
        .field("itemDisabled", &ItemRotate::itemDisabled)
        .field("isIn", &ItemRotate::isIn)
        .field("effectOn", &ItemRotate::effectOn)
        .field("disappearEffectFac", &ItemRotate::disappearEffectFac)
        .field("isLerp", &ItemRotate::isLerp)
        .op("Disappear", &ItemRotate::Disappear)
        .op("starIn", &ItemRotate::starIn)
        .op("starOut", &ItemRotate::starOut);

    registry.addEnum<CubeSound::CubeState>(
        {{"on", CubeSound::CubeState::on}, {"off", CubeSound::CubeState::off}});
    registry.add<CubeSound>("CubeSound")
        .field("PickupSource", &CubeSound::PickupSource)
        .field("DropSource", &CubeSound::DropSource)
        .field("cState", &CubeSound::cState)
        .field("isOn", &CubeSound::isOn)
        .op("HoldSound", &CubeSound::HoldSound)
        .op("DropCubeSound", &CubeSound::DropCubeSound);

    registry.add<StarMovement>("StarMovement")
        .field("anim", &StarMovement::anim)
        .op("starIn", &StarMovement::starIn)
        .op("starOut", &StarMovement::starOut);
    registry.add<ClickSound>("ClickSound")
        .field("audioSource", &ClickSound::audioSource)
        .op("Click", &ClickSound::Click);
    registry.add<Interactable>("Interactable")
        .field("radius", &Interactable::radius)
        .field("isInteract", &Interactable::isInteract)
        .field("hasInteracted", &Interactable::hasInteracted)
        .field("player", &Interactable::player)
        .field("interactionTransform", &Interactable::interactionTransform)
        .op("Interact", &Interactable::Interact);
}

} // namespace

void registerCompanionComponents(ComponentRegistry& registry) {
    registerFairy(registry);
    registerItems(registry);
}

} // namespace lv
