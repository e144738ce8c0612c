/*
 * Adds the lotus zone and the flower to the registry passed in.
 */
#include "platform/content/Registry.h"
#include "puzzles/lotus/LT_LotusTrigger.h"
#include "puzzles/lotus/Lotus.h"

namespace lv::puzzles {

void register_lotus(ComponentRegistry& registry) {
    registry.add<LT_LotusTrigger>();
    registry.add<Lotus>();
}

} // namespace lv::puzzles
