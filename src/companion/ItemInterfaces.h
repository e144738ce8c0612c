#pragma once
// What carryable items and the things that react to them offer one another. A component takes part
// by deriving from the interface as well as from Component; callers find it on an object with
// object.getComponent<IItemActive>() and the like.
namespace lv {

// Told once at each pick-up, on the item's root (a popup dialogue, a melody note).
class IItemActive {
public:
    virtual ~IItemActive() = default;
    virtual void ItemActive() = 0;
};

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
