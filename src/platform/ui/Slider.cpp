/*
 * Holds a number within a range and reports its changes. Drags arrive as a screen x, become a
 * value between minValue and maxValue, and go through setValue, which alone calls the bindings.
 */
#include "platform/ui/Slider.h"
#include "platform/content/Registry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/UiService.h"

namespace lv {

void Slider::describe(TypeBuilder<Slider>& type) {
    type.LV_FIELD(minValue)
        .LV_FIELD(maxValue)
        .LV_FIELD(value)
        .LV_FIELD(wholeNumbers)
        .LV_FIELD(interactable)
        .LV_FIELD(onValueChanged);
}

float Slider::constrained(float v) const {
    // std::clamp needs its bounds in order, and minValue may be the larger one in a reversed
    // slider.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    v = constrained(v);
    // With wholeNumbers, a drag from 3.2 to 3.4 stays at 3 and calls nothing.
    if (v == value) return;
    // Stored before the bindings run, because they read the new value from the slider.
    value = v;
    if (UiService* ui = engine().service<UiService>())
        ui->callBindings(onValueChanged, *this, "onValueChanged");
}

float Slider::normalizedValue() const {
    // Also holds for a reversed range: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return maxValue == minValue ? 0.0f : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValueFromScreen(float x) {
    const UiRect r = screenRect();
    const float t = r.width > 0 ? std::clamp((x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::onBegin() {
    // An authored value outside the range is brought in without counting as a change.
    value = constrained(value);
    if (UiService* ui = engine().service<UiService>())
        ui->checkBindings(onValueChanged, *this, "onValueChanged");
}

} // namespace lv
