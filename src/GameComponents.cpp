/*
 * Fills one registry with the game's components, a folder at a time. Finales and puzzles join only
 * in builds that define their macro, which guards both the include and the call, so the two have
 * to be changed together.
 */
#include "GameComponents.h"

#include "companion/CompanionComponents.h"
#include "dialogue/DialogueComponents.h"
#include "flow/FlowComponents.h"
#include "localization/LocalizationComponents.h"
#include "platform/content/Registry.h"
#include "player/PlayerComponents.h"
#ifdef LV_HAS_FINALES
#include "finales/FinaleComponents.h"
#endif
#ifdef LV_HAS_PUZZLES
#include "puzzles/PuzzleComponents.h"
#endif

namespace lv {

void registerGameComponents(ComponentRegistry& registry) {
    registerFlowComponents(registry);
    registerLocalizationComponents(registry);
    registerPlayerComponents(registry);
    registerCompanionComponents(registry);
    registerDialogueComponents(registry);
#ifdef LV_HAS_FINALES
    registerFinaleComponents(registry);
#endif
#ifdef LV_HAS_PUZZLES
    registerPuzzleComponents(registry);
#endif
}

} // namespace lv
