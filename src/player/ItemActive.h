#pragma once
// What the player tells an item it picks up. An item's component takes part by deriving from it
// as well as from Component; the player asks the item's own object for it, so player/ needs no
// item code and the items (companion/ and the puzzles) build on the player.
namespace lv {

// Told once at each pick-up, on the item's root (a popup dialogue, a melody note).
class IItemActive {
public:
    virtual ~IItemActive() = default;
    virtual void ItemActive() = 0;
};

} // namespace lv
