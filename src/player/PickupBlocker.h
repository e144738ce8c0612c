#pragma once
// Something that can forbid picking items up for a while: the dialogue manager does, while a box
// is shown and for a second after it closes. The player asks through this, so the player needs
// nothing of the dialogue folder, which builds on the player.
namespace lv {

class PickupBlocker {
public:
    virtual ~PickupBlocker() = default;
    virtual bool blocksPickup() const = 0;
};

} // namespace lv
