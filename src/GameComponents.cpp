#include "GameComponents.h"

#include "flow/FlowComponents.h"
#include "localization/LocalizationComponents.h"
#include "platform/content/Registry.h"
#include "player/PlayerComponents.h"

namespace lv {

void registerGameComponents(ComponentRegistry& registry) {
    registerFlowComponents(registry);
    registerLocalizationComponents(registry);
    registerPlayerComponents(registry);
}

} // namespace lv
