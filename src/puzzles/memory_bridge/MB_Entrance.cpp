/*
 * Times the player's stay at one end of the bridge and turns it into requests on the manager.
 * Entering selects the side and asks for a reset, staying leads to the start, and leaving sets the
 * timer back to zero.
 */
#include "puzzles/memory_bridge/MB_Entrance.h"

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "player/PlayerControl.h"
#include "puzzles/memory_bridge/MemoryBridgeManager.h"

namespace lv {

void MB_Entrance::describe(TypeBuilder<MB_Entrance>& type) {
    type.LV_FIELD(MB_Type).LV_FIELD(currentTime).LV_FIELD(entered).LV_OP(Switch);
}

void MB_Entrance::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    MemoryBridgeManager& manager = *MemoryBridgeManager::Instance;
    // Closes the tiles left open by an earlier path well before the start time is reached.
    manager.isReset = true;
    manager.isTypeA = MB_Type == MBType::typeA;
}

void MB_Entrance::onTriggerStay(Collider& other) {
    if (!other.object().compareTag("Player") || entered) return;
    currentTime += float(engine().time().frameTime());
    if (currentTime > kCameraSeconds) {
        const MemoryBridgeManager& manager = *MemoryBridgeManager::Instance;
        const bool sideA = MB_Type == MBType::typeA;
        // Only a side already failed turns the camera: with notfirstA set, side A holds yaw 180
        // while side B stays free until notfirstB is set.
        if ((sideA && manager.notfirstA) || (!sideA && manager.notfirstB))
            if (PlayerControl* player = PlayerControl::Instance.get())
                if (SceneObject* anchor = player->cameraAnchor.get())
                    anchor->setLocalEulerAngles({0, sideA ? kRetryYawA : kRetryYawB, 0});
    }
    if (currentTime > kStartSeconds) {
        // The manager's ActivateTile lifts this pause after the path has been shown.
        if (PlayerControl* player = PlayerControl::Instance.get()) player->pausePlayer = true;
        Switch();
        entered = true;
        currentTime = 0;
    }
}

void MB_Entrance::onTriggerExit(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    entered = false;
    // Time does not add up over visits: leaving after 1.5 s means standing the full 1.7 s again.
    currentTime = 0;
    MemoryBridgeManager::Instance->startPuzzle = false;
}

void MB_Entrance::Switch() {
    MemoryBridgeManager::Instance->startPuzzle = true;
}

} // namespace lv
