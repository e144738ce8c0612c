#pragma once
// The options a player sets and keeps between runs, in the preferences file: the music volume and
// the effects volume (two sliders, 0 to 1), the depth-of-field focus (a slider; it sets the focus
// distance of the effect on the camera tagged "MainCamera", the slider's range authored), and the
// frame-rate cap (a button stepping through 30, 60, 120 and no cap). The language is kept by
// LanguageManager. Each applies at once; every scene that holds this component applies the kept
// values when it begins, and shows them on whichever of the sliders and the label it has.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class DepthOfField;
class MyUiText;
class PreferenceStore;
class Slider;

class Sliders : public Component {
    LV_COMPONENT(Sliders)
    Handle<Slider> musicSlider, effectsSlider, focusSlider; // each optional
    Handle<MyUiText> frameRateLabel;                        // optional: shows the cap

    void onBegin() override;
    // Bound to the sliders' value changes; the caller is the slider.
    void Focus(Component* slider);
    void MusicVolume(Component* slider);
    void EffectsVolume(Component* slider);
    // Bound to a button: the next cap.
    void FrameRateCap();

private:
    PreferenceStore* preferences();
    float kept(const char* key, float fallback, float lowest, float highest);
    void keep(const char* key, float value);
    void showFrameRateCap(int cap);

    Handle<DepthOfField> depthOfField_;
    bool applying_ = false; // showing the kept values on the sliders: nothing to save
};

} // namespace lv
