/*
 * Moves four settings between text preferences, the engine's services and the options' sliders. At
 * create the preferences go into the audio and frame-rate services; at begin those services are
 * read back, so the sliders show the values in effect. Focus has no service here: it goes from the
 * preference straight to the camera's DepthOfField. The slider operations run the other way,
 * applying a value first and storing it second. All preference access goes through stored() and
 * store().
 */
#include "flow/PlayerSettings.h"
#include "platform/content/Registry.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "localization/RequiredService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameRateCap.h"
#include "platform/render/DepthOfField.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace lv {

namespace {

constexpr float kLowestCap = 10;
constexpr float kHighestCap = 1000;

const Slider& callerSlider(Component* caller, const char* operation) {
    const auto* slider = dynamic_cast<const Slider*>(caller);
    // dynamic_cast yields null for a null caller as well as for another kind of component, so both
    // end in this error.
    if (!slider) throw std::runtime_error(std::string(operation) + " is meant for a slider's value change");
    return *slider;
}

// '.' whatever the player's locale, and the shortest text that reads back as the same value.
std::string numberText(float value) {
    char text[32];
    // 32 characters hold the shortest form of every float, so the error code is not needed.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

void show(const Handle<Slider>& slider, float value) {
    // An empty handle is skipped. The clamp changes only what the slider shows: a cap of 0 on a
    // slider that starts at 10 shows as 10, while the service keeps 0.
    if (Slider* s = slider.get()) s->value = std::clamp(value, s->minValue, s->maxValue);
}

} // namespace

void PlayerSettings::describe(TypeBuilder<PlayerSettings>& type) {
    type.LV_FIELD(musicSlider)
        .LV_FIELD(effectsSlider)
        .LV_FIELD(focusSlider)
        .LV_FIELD(frameCapSlider)
        .LV_FIELD(frameCapText)
        .LV_OP(MusicVolume)
        .LV_OP(EffectsVolume)
        .LV_OP(DepthOfFieldFocus)
        .LV_OP(FrameRateCap);
}

std::optional<float> PlayerSettings::stored(const char* key, float lowest, float highest, bool whole) const {
    const PreferenceStore& prefs = requiredService<Storage>(*this, "preference store").preferences();
    if (!prefs.hasKey(key)) return std::nullopt;
    const std::string text = prefs.getString(key);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one finite number: "60fps" stops before the end and "inf" is not
    // finite, so both are refused.
    const bool number = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
    // Both bounds count as in range. With whole set, 60.5 is refused because its floor is 60.
    const bool inRange =
        number && value >= lowest && value <= highest && (!whole || value == std::floor(value));
    // The cap's "no cap" sits below its range.
    if (inRange || (number && whole && value == 0)) return value;
    engine().log().warning("Preferences: the stored " + std::string(key) + " '" + text + "' is not " +
                           (whole ? "a whole number" : "a number") + " from " + numberText(lowest) + " to " +
                           numberText(highest) + (whole ? " (or 0)" : "") + "; keeping the default");
    return std::nullopt;
}

void PlayerSettings::store(const char* key, float value) {
    PreferenceStore& prefs = requiredService<Storage>(*this, "preference store").preferences();
    const std::string text = numberText(value);
    // A drag changes the value every frame; the file is rewritten only when the text changes.
    if (prefs.hasKey(key) && prefs.getString(key) == text) return;
    prefs.setString(key, text);
}

void PlayerSettings::onCreate() {
    AudioSystem* audio = engine().service<AudioSystem>();
    if (audio) {
        if (auto v = stored(kMusicKey, 0, 1, false)) audio->setMusicVolume(*v);
        if (auto v = stored(kEffectsKey, 0, 1, false)) audio->setEffectsVolume(*v);
    }
    // The lv:: is needed because the member operation FrameRateCap hides the type of the same name
    // inside this class.
    if (auto* cap = engine().service<lv::FrameRateCap>())
        if (auto v = stored(kFrameCapKey, kLowestCap, kHighestCap, true)) cap->set(int(*v));
}

void PlayerSettings::onBegin() {
    // stored() includes its bounds, so the smallest float above 0 as the lower one shuts out 0
    // itself. INFINITY leaves the top open to every finite value.
    if (auto v = stored(kFocusKey, std::nextafter(0.0f, 1.0f), INFINITY, false)) {
        applyFocus(*v);
        show(focusSlider, *v);
    } else if (const DepthOfField* dof = mainDepthOfField()) {
        // Nothing chosen yet: the slider starts where this scene's camera is focused.
        show(focusSlider, dof->focusDistance);
    }
    if (const AudioSystem* audio = engine().service<AudioSystem>()) {
        show(musicSlider, audio->musicVolume());
        show(effectsSlider, audio->effectsVolume());
    }
    if (const auto* cap = engine().service<lv::FrameRateCap>()) {
        show(frameCapSlider, float(cap->get()));
        showCap(cap->get());
    }
}

DepthOfField* PlayerSettings::mainDepthOfField() const {
    SceneObject* camera = engine().findWithTag("MainCamera");
    return camera ? camera->getComponent<DepthOfField>() : nullptr;
}

void PlayerSettings::applyFocus(float focus) {
    if (DepthOfField* dof = mainDepthOfField()) dof->focusDistance = focus;
}

void PlayerSettings::showCap(int cap) {
    // A cap of 0 means none and shows as a dash.
    if (TextLabel* label = frameCapText.get()) label->text = cap > 0 ? std::to_string(cap) : "-";
}

void PlayerSettings::MusicVolume(Component* caller) {
    const float v = std::clamp(callerSlider(caller, "MusicVolume").value, 0.0f, 1.0f);
    requiredService<AudioSystem>(*this, "sound").setMusicVolume(v);
    store(kMusicKey, v);
}

void PlayerSettings::EffectsVolume(Component* caller) {
    const float v = std::clamp(callerSlider(caller, "EffectsVolume").value, 0.0f, 1.0f);
    requiredService<AudioSystem>(*this, "sound").setEffectsVolume(v);
    store(kEffectsKey, v);
}

void PlayerSettings::DepthOfFieldFocus(Component* caller) {
    const float v = callerSlider(caller, "DepthOfFieldFocus").value;
    // Refuses the values stored() would refuse at the next start, so they reach neither the camera
    // nor the preference.
    if (!std::isfinite(v) || v <= 0) return;
    applyFocus(v);
    store(kFocusKey, v);
}

void PlayerSettings::FrameRateCap(Component* caller) {
    // Rounding comes before the limits: 59.6 becomes 60, and 3 is raised to 10. For the same
    // reason a slider cannot choose 0, the "no cap" value.
    const float v = std::round(callerSlider(caller, "FrameRateCap").value);
    const int cap = int(std::clamp(v, kLowestCap, kHighestCap));
    requiredService<lv::FrameRateCap>(*this, "frame-rate cap").set(cap);
    showCap(cap);
    store(kFrameCapKey, float(cap));
}

} // namespace lv
