#pragma once
// What carryable items and the things that react to them offer one another. A component takes part
// by deriving from the interface as well as from Component; callers find it on an object with
// object.getComponent<IItemActive>() and the like. IItemActive is the player's (it tells a
// picked-up item), so it lives with the player.
#include "player/ItemActive.h"

namespace lv {

// Something a zone sets going (the lotus flowers of a lotus zone).
class IAction {
public:
    virtual ~IAction() = default;
    virtual void ActivateAction() = 0;
};

// Kept for items that may one day react to being picked up in their own way; nothing uses it yet.
class IPickup {
public:
    virtual ~IPickup() = default;
    virtual void Pickup() = 0;
};

} // namespace lv
