#pragma once
// A full-screen overlay that fades from its starting opacity to clear when its object begins:
// 100 steps of 0.01 alpha, each followed by a wait of fadeSpeed game seconds (at least one frame,
// so the default fade takes 100 frames). The image keeps its last colour and stays switched on;
// from a start alpha below 1 the alpha ends below 0, which shows as clear. Replay runs the fade
// again from the opacity it first began with (a failed scene change brings the scene back so).
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class UiImage;

class FadeBlack : public Component {
    LV_COMPONENT(FadeBlack)
    static constexpr int kSteps = 100;
    static constexpr float kAlphaStep = 0.01f;

    float fadeSpeed = 0.01f;
    Handle<UiImage> fadeImage;

    void onBegin() override;
    Sequence FadeIn();
    void Replay();

private:
    float startAlpha_ = 1;
    bool begun_ = false;
};

} // namespace lv
