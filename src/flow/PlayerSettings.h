#pragma once
// The settings a player chooses in the options, kept in the preference store between runs and
// applied the moment they change: the music and the effects volume (the two groups of the
// engine's mix), the depth-of-field focus of the camera tagged "MainCamera" and the window's
// frame-rate cap. (The language has its own keeper, LanguageManager.)
//
// On create the stored volumes and cap are applied, before any of the scene's sounds is heard;
// on begin the stored focus reaches this scene's camera and every slider that is set shows the
// stored value (the focus slider, with nothing stored, shows the camera's own focus). A slider's value change
// calls the matching operation, which applies the value and stores it. A stored value that is not a number in
// its range is reported and left as it is; the setting keeps its default until the player moves its slider.
//
// Preference keys and values (text):
//   "MusicVolume", "EffectsVolume"  0...1
//   "DepthOfFieldFocus"             a distance in metres above 0
//   "FrameRateCap"                  whole frames per second, 10...1000, or 0 for no cap
#include <optional>
#include <string>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class DepthOfField;
class Slider;
class TextLabel;

class PlayerSettings : public Component {
    LV_COMPONENT(PlayerSettings)
    static constexpr const char* kMusicKey = "MusicVolume";
    static constexpr const char* kEffectsKey = "EffectsVolume";
    static constexpr const char* kFocusKey = "DepthOfFieldFocus";
    static constexpr const char* kFrameCapKey = "FrameRateCap";

    // The options' controls; each may be empty (a scene without an options panel).
    Handle<Slider> musicSlider;
    Handle<Slider> effectsSlider;
    Handle<Slider> focusSlider;
    Handle<Slider> frameCapSlider;
    Handle<TextLabel> frameCapText; // shows the cap as a number

    void onCreate() override;
    void onBegin() override;

    // Bound to the sliders' value changes; the caller is the slider.
    void MusicVolume(Component* slider);
    void EffectsVolume(Component* slider);
    void DepthOfFieldFocus(Component* slider);
    void FrameRateCap(Component* slider);

private:
    std::optional<float> stored(const char* key, float lowest, float highest, bool whole) const;
    void store(const char* key, float value);
    DepthOfField* mainDepthOfField() const;
    void applyFocus(float focus);
    void showCap(int cap);
};

} // namespace lv
