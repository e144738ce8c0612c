/*
 * Adds the two keystone component types to the registry that the caller passes in.
 */
#include "platform/content/Registry.h"
#include "puzzles/keystone/Nightmare.h"
#include "puzzles/keystone/PlatformTrigger.h"

namespace lv::puzzles {

void register_keystone(ComponentRegistry& registry) {
    registry.add<PlatformTrigger>();
    registry.add<Nightmare>();
}

} // namespace lv::puzzles
