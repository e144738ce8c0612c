/*
 * Adds each finale component class to the registry the caller passes in and keeps nothing itself;
 * a new finale component needs its own line here.
 */
#include "finales/FinaleComponents.h"

#include "finales/FS_FinalSceneTrigger.h"
#include "finales/FS_KeystoneLamp.h"
#include "finales/FS_WhiteScreen.h"
#include "finales/HornTrigger.h"
#include "finales/RainbowTree.h"
#include "platform/content/Registry.h"

namespace lv {

void registerFinaleComponents(ComponentRegistry& registry) {
    registry.add<HornTrigger>();
    registry.add<RainbowTree>();
    registry.add<FS_FinalSceneTrigger>();
    registry.add<FS_WhiteScreen>();
    registry.add<FS_KeystoneLamp>();
}

} // namespace lv
