#pragma once
// The boot scene's splash: shows for a moment, then loads the title scene.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class SplashScreen : public Component {
    LV_COMPONENT(SplashScreen)
    int nextScene = 1;
    float seconds = 2.0f;

    void onBegin() override;

private:
    Sequence showThenLoad();
};

} // namespace lv
