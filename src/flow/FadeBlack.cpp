#include "flow/FadeBlack.h"
#include "platform/content/Registry.h"

#include "platform/ui/UiImage.h"

namespace lv {

void FadeBlack::describe(TypeBuilder<FadeBlack>& type) {
    type.LV_FIELD(fadeSpeed).LV_FIELD(fadeImage);
}

void FadeBlack::onBegin() {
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
