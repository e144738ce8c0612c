/*
 * Lowers an image's alpha step by step in a named sequence. onBegin records the starting alpha
 * before the first step changes it, which is what lets Replay begin again from there.
 */
#include "flow/FadeBlack.h"
#include "platform/content/Registry.h"

#include "platform/ui/UiImage.h"

namespace lv {

void FadeBlack::describe(TypeBuilder<FadeBlack>& type) {
    type.LV_FIELD(fadeSpeed).LV_FIELD(fadeImage);
}

void FadeBlack::onBegin() {
    begun_ = true;
    startAlpha_ = fadeImage->colour.a;
    startSequence("FadeIn", FadeIn());
}

void FadeBlack::Replay() {
    // Not begun yet: its own onBegin is about to start the fade.
    if (!begun_) return;
    // Two fades at once would each write their own copy of the colour over the other's.
    stopSequences("FadeIn");
    fadeImage->colour.a = startAlpha_;
    startSequence("FadeIn", FadeIn());
}

Sequence FadeBlack::FadeIn() {
    glm::vec4 colour = fadeImage->colour;
    for (int step = 0; step < kSteps; ++step) {
        colour.a -= kAlphaStep;
        fadeImage->colour = colour;
        co_await waitSeconds(fadeSpeed);
    }
}

} // namespace lv
