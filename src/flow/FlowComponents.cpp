#include "flow/SplashScreen.h"
#include "platform/content/Registry.h"

namespace lv {

void registerFlowComponents(ComponentRegistry& registry) {
    registry.add<SplashScreen>("SplashScreen")
        .field("nextScene", &SplashScreen::nextScene)
        .field("seconds", &SplashScreen::seconds);
}

} // namespace lv
