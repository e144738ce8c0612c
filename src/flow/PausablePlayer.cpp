/*
 * Searches by the interface type, afresh on each call, keeping nothing between calls.
 */
#include "flow/PausablePlayer.h"

#include "platform/core/Engine.h"

namespace lv {

PausablePlayer* findPausablePlayer(const Engine& engine) {
    return engine.findComponent<PausablePlayer>();
}

} // namespace lv
