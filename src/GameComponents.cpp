#include "GameComponents.h"

#include "companion/CompanionComponents.h"
#include "dialogue/DialogueComponents.h"
#include "flow/FlowComponents.h"
#include "localization/LocalizationComponents.h"
#include "platform/content/Registry.h"
#include "player/PlayerComponents.h"

namespace lv {

void registerGameComponents(ComponentRegistry& registry) {
    registerFlowComponents(registry);
    registerLocalizationComponents(registry);
    registerPlayerComponents(registry);
    registerCompanionComponents(registry);
    registerDialogueComponents(registry);
}

} // namespace lv
