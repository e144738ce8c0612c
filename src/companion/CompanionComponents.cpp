/*
 * Registers the companion components, with each enum just ahead of the component whose field uses
 * it.
 */
#include "companion/CompanionComponents.h"

#include "companion/ClickSound.h"
#include "companion/CubeSound.h"
#include "companion/FairyMovement.h"
#include "companion/FairyReturnPosition.h"
#include "companion/FairySphere.h"
#include "companion/Interactable.h"
#include "companion/ItemRotate.h"
#include "companion/ItemTrigger.h"
#include "companion/StarMovement.h"
#include "platform/content/Registry.h"

namespace lv {

void registerCompanionComponents(ComponentRegistry& registry) {
    using F = FairyMovement;
    // The strings are paired with the enumerators by hand, so a state added to FairyState also
    // needs an entry here before its name is known to the registry.
    registry.addEnum<F::FairyState>({{"Idle", F::FairyState::Idle},
                                     {"Action", F::FairyState::Action},
                                     {"ActionReturn", F::FairyState::ActionReturn}});
    registry.add<FairyMovement>();
    registry.add<FairyReturnPosition>();
    registry.add<FairySphere>();

    registry.add<ItemTrigger>();
    registry.add<ItemRotate>();
    // These names are lower case because they repeat the enumerators exactly.
    registry.addEnum<CubeSound::CubeState>(
        {{"on", CubeSound::CubeState::on}, {"off", CubeSound::CubeState::off}});
    registry.add<CubeSound>();
    registry.add<StarMovement>();
    registry.add<ClickSound>();
    registry.add<Interactable>();
}

} // namespace lv
