/*
 * Turns physics trigger callbacks into one of the manager's cube flags and a step of the progress
 * display. cubeIsIn is the platform's own record of the same fact: onTriggerStay acts while it is
 * false and onTriggerExit while it is true, so placements and removals alternate and the display
 * stays in step.
 */
#include "puzzles/treehouse/TR_TreehousePlatform.h"

#include "companion/PlayerLink.h"
#include "flow/GameManager.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "puzzles/treehouse/TR_TreehouseManager.h"

namespace lv {

void TR_TreehousePlatform::describe(TypeBuilder<TR_TreehousePlatform>& type) {
    type.LV_FIELD(cubeIsIn).LV_FIELD(platform);
}

std::string_view TR_TreehousePlatform::word() const {
    switch (platform) {
    case platformType::arcade:
        return "Arcade";
    case platformType::books:
        return "Books";
    case platformType::playground:
        return "Playground";
    }
    return "";
}

// The flag numbers do not follow the enum order: playground is 1, arcade 2 and books 3. The number
// also decides which of the manager's lights comes on.
bool* TR_TreehousePlatform::managerFlag() const {
    TR_TreehouseManager* m = TR_TreehouseManager::Instance.get();
    if (!m) return nullptr;
    switch (platform) {
    case platformType::arcade:
        return &m->checkCube2;
    case platformType::books:
        return &m->checkCube3;
    case platformType::playground:
        return &m->checkCube1;
    }
    return nullptr;
}

void TR_TreehousePlatform::onTriggerStay(Collider& other) {
    // Stay is reported repeatedly while the cube lies there; the cubeIsIn test keeps the display
    // from advancing again each time.
    if (!other.object().compareTag("Item") || playerHoldsItem() || cubeIsIn) return;
    if (other.object().name().find(word()) == std::string::npos) return;
    if (bool* flag = managerFlag()) *flag = true;
    cubeIsIn = true;
    if (GameManager* game = GameManager::Instance.get()) game->PuzzleUI_On();
    if (platform == platformType::arcade) log("arcade cube inside");
}

void TR_TreehousePlatform::onTriggerExit(Collider& other) {
    if (!other.object().compareTag("Item") || !playerHoldsItem() || !cubeIsIn) return;
    if (other.object().name().find(word()) == std::string::npos) return;
    if (bool* flag = managerFlag()) *flag = false;
    cubeIsIn = false;
    if (GameManager* game = GameManager::Instance.get()) game->PuzzleUI_Off();
}

} // namespace lv
