#pragma once
// What the menus need of the player controller: the switch that freezes it. The player
// controller implements this beside Component; the menus find it among the active components,
// so flow/ never depends on player/.
namespace lv {

class Engine;

class PausablePlayer {
public:
    virtual ~PausablePlayer() = default;
    virtual void setPausePlayer(bool paused) = 0;
};

// The active player's switch, or null in a scene without a player.
PausablePlayer* findPausablePlayer(const Engine& engine);

} // namespace lv
