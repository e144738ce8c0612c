/*
 * One sequence does the work: it waits out the authored seconds, and only then starts the
 * asynchronous load and waits for it.
 */
#include "flow/SplashScreen.h"

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace lv {

void SplashScreen::describe(TypeBuilder<SplashScreen>& type) {
    type.LV_FIELD(nextScene).sceneIndex().LV_FIELD(seconds).within(0, 3600);
}

void SplashScreen::onBegin() {
    startSequence("showThenLoad", showThenLoad());
}

Sequence SplashScreen::showThenLoad() {
    co_await waitSeconds(seconds);
    auto load = engine().loadSceneAsync(nextScene);
    co_await waitFor(load);
}

} // namespace lv
