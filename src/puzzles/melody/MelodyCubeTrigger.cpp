#include "puzzles/melody/MelodyCubeTrigger.h"

#include "companion/ItemRotate.h"
#include "companion/PlayerLink.h"
#include "flow/GameManager.h"
#include "platform/content/Content.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "puzzles/keystone/PlatformTrigger.h"
#include "puzzles/melody/MelodyCubeManager.h"

namespace lv {

void MelodyCubeTrigger::describe(TypeBuilder<MelodyCubeTrigger>& type) {
    type.LV_FIELD(melodyPlatform)
        .LV_FIELD(onEffectFac)
        .LV_FIELD(cubeIn)
        .LV_FIELD(currentCube)
        .LV_FIELD(PlatformTrigger)
        .LV_FIELD(once)
        .LV_FIELD(cubeInside)
        .LV_OP(onEffect)
        .check(&Self::checkContent);
}

void MelodyCubeTrigger::checkContent(ContentCheck& check) const {
    if (!PlatformTrigger) {
        check.problem("PlatformTrigger", "no object: the platform needs its keystone trigger");
        return;
    }
    const lv::PlatformTrigger* k = keystone();
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) of "'" + std::string.
    std::string quoted = "'";
    quoted.append(PlatformTrigger->path()).append("'");
    if (!k)
        check.problem("PlatformTrigger", quoted + " carries no PlatformTrigger");
    else if (!k->bluePlatform)
        check.problem("PlatformTrigger", quoted + " does not take blue items, and the melody cubes are blue");
}

// The field PlatformTrigger hides the class of the same name inside this class, hence the lv::
// qualifier.
lv::PlatformTrigger* MelodyCubeTrigger::keystone() const {
    return PlatformTrigger->getComponent<lv::PlatformTrigger>();
}

// Name and platform must both agree: "IT_BlueMelodyCube_C" on a MelodyCubeD platform gives null.
// MelodyCubeF and MelodyCubeG have no flag, so they give null for every cube.
bool* MelodyCubeTrigger::flagFor(const SceneObject& cube) const {
    MelodyCubeManager& m = *MelodyCubeManager::Instance;
    const std::string& name = cube.name();
    if (name == "IT_BlueMelodyCube_C" && melodyPlatform == melodyState::MelodyCubeC)
        return &m.melodyTriggered_C;
    if (name == "IT_BlueMelodyCube_D" && melodyPlatform == melodyState::MelodyCubeD)
        return &m.melodyTriggered_D;
    if (name == "IT_BlueMelodyCube_E" && melodyPlatform == melodyState::MelodyCubeE)
        return &m.melodyTriggered_E;
    return nullptr;
}

void MelodyCubeTrigger::onTriggerStay(Collider& other) {
    // Runs repeatedly while something lies in the volume, so a cube still carried inside is taken
    // in on a later call, once the hands are empty.
    if (cubeIn || !other.object().compareTag("Item") || playerHoldsItem() || keystone()->cubeIn) return;
    currentCube = &other.object();
    CheckMelody(other);
    // Set for a wrong cube too, which therefore blocks the platform until it is removed.
    cubeIn = true;
}

void MelodyCubeTrigger::CheckMelody(Collider& other) {
    bool* flag = flagFor(other.object());
    if (!flag) return;
    *flag = true;
    GameManager::Instance->PuzzleUI_On();
    invoke("onEffect", kEffectDelay, [this] { onEffect(); });
    // Recorded only for a matching cube; onTriggerExit uses it to tell whether there is a flag to
    // take back.
    cubeInside = &other;
}

void MelodyCubeTrigger::onTriggerExit(Collider& other) {
    // Ignores the player and any item that was not the one taken in.
    if (currentCube != &other.object()) return;
    cubeIn = false;
    lv::PlatformTrigger& k = *keystone();
    // Without this the keystone test in onTriggerStay would keep turning the next cube away.
    k.cubeIn = false;
    k.effectOn = false;
    if (cubeInside == &other) CheckMelody_Out(other);
}

void MelodyCubeTrigger::CheckMelody_Out(Collider& other) {
    bool* flag = flagFor(other.object());
    if (!flag) return;
    *flag = false;
    GameManager::Instance->PuzzleUI_Off();
}

void MelodyCubeTrigger::onEffect() {
    if (SceneObject* effect = engine().service<Content>()->instantiate(onEffectFac, &object()))
        effect->setLocalPosition({0, 0, 0});
}

void MelodyCubeTrigger::onFrame() {
    if (once || !MelodyCubeManager::Instance->isFin) return;
    SceneObject* cube = currentCube.get();
    // A platform that took no cube leaves once unset and simply looks again next frame.
    if (!cube) return;
    if (ItemRotate* visual = cube->getComponentInChildren<ItemRotate>(true)) visual->Disappear();
    once = true;
}

} // namespace lv
