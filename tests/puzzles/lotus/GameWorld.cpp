// The items' test world (a fresh engine with the real content and a stand-in player), shared with
// the item tests rather than copied.
#include "companion/world/GameWorld.cpp"
