/*
 * Makes this folder's components and the two state enums known to a registry the caller supplies.
 * Each component is added by type alone, and its fields and operations come from its own describe
 * function.
 */
#include "player/PlayerComponents.h"

#include "platform/content/Registry.h"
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

void registerPlayerComponents(ComponentRegistry& registry) {
    // The name pairs are written by hand, so a new PlayerState value needs its pair added here as
    // well.
    registry.addEnum<PlayerState>(
        {{"Idle", PlayerState::Idle}, {"Move", PlayerState::Move}, {"Ledge", PlayerState::Ledge}});
    registry.add<PlayerControl>();
    registry.add<PlayerCollider>();

    registry.add<CameraMovement>();
    registry.add<Billboard>();
    registry.add<Ledge>();
    registry.add<LandTrigger>();

    registry.add<PlayerSound>();
    registry.add<WaterFall>();

    registry.add<MovementAnchor>();
    // This enum is nested in FalseBridge and registered as a type of its own, so its "Idle" is a
    // separate entry from the "Idle" of PlayerState.
    registry.addEnum<FalseBridge::TeleportState>({{"Idle", FalseBridge::TeleportState::Idle},
                                                  {"In", FalseBridge::TeleportState::In},
                                                  {"While", FalseBridge::TeleportState::While},
                                                  {"Out", FalseBridge::TeleportState::Out}});
    registry.add<FalseBridge>();
    registry.add<Goal>();
}

} // namespace lv
