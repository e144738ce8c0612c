#include "GameComponents.h"

#include "flow/SplashScreen.h"
#include "platform/content/Registry.h"

namespace lv {

void registerGameComponents(ComponentRegistry& registry) {
    registerFlowComponents(registry);
}

} // namespace lv
