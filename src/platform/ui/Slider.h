#pragma once
// A horizontal slider from minValue (left) to maxValue (right). A finger on it sets the value from
// where it is, and keeps setting it while it drags; a scripted press sets a value directly. Every
// change of value calls the onValueChanged bindings with the slider as the caller, so the bound
// operation reads the slider's value.
#include <vector>

#include "platform/content/Describe.h"
#include "platform/ui/UiBinding.h"
#include "platform/ui/UiElement.h"

namespace lv {

class Slider : public UiElement {
    LV_COMPONENT(Slider)
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    std::vector<UiBinding> onValueChanged;

    // Kept within min...max (rounded when wholeNumbers); calls the bindings when the value changes.
    void setValue(float v);
    // 0 at minValue, 1 at maxValue: where the renderer draws the handle.
    float normalizedValue() const;
    // The value under a screen x position.
    void setValueFromScreen(float x);

    void onBegin() override;

private:
    float constrained(float v) const;
};

} // namespace lv
