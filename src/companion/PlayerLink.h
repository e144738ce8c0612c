#pragma once
// The player as items see it. Scenes without a player (menus, tests of one item) read as
// "nothing carried, nothing near" rather than failing.
#include "player/PlayerControl.h"

namespace lv {

inline PlayerControl* scenePlayer() {
    return PlayerControl::Instance.get();
}

inline bool playerHoldsItem() {
    const PlayerControl* p = scenePlayer();
    return p && p->holdingItem;
}

} // namespace lv
