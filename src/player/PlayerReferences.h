#pragma once
// The pieces of the player's object that content must provide. A missing one is reported once, as
// an error naming the object and the piece, when the controller begins; play goes on without it.
namespace lv {

class PlayerControl;

void reportMissingReferences(const PlayerControl& player);

} // namespace lv
