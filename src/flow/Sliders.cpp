#include "flow/Sliders.h"
#include "platform/content/Registry.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "localization/MyUiText.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceService.h"
#include "platform/render/DepthOfField.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Slider.h"

namespace lv {

namespace {
const char* const kMusicKey = "MusicVolume";
const char* const kEffectsKey = "EffectsVolume";
const char* const kFocusKey = "Focus";
const char* const kFrameRateKey = "FrameRateCap";
// The caps the button steps through, 0 for none.
constexpr int kCaps[] = {30, 60, 120, 0};

const Slider& callingSlider(Component* caller, const char* operation) {
    const auto* slider = dynamic_cast<const Slider*>(caller);
    if (!slider) throw std::runtime_error(std::string(operation) + " is meant for a slider's value change");
    return *slider;
}
} // namespace

void Sliders::describe(TypeBuilder<Sliders>& type) {
    type.LV_FIELD(musicSlider)
        .LV_FIELD(effectsSlider)
        .LV_FIELD(focusSlider)
        .LV_FIELD(frameRateLabel)
        .LV_OP(Focus)
        .LV_OP(MusicVolume)
        .LV_OP(EffectsVolume)
        .LV_OP(FrameRateCap);
}

PreferenceStore* Sliders::preferences() {
    auto* storage = engine().service<Storage>();
    return storage ? &storage->preferences() : nullptr;
}

float Sliders::kept(const char* key, float fallback, float lowest, float highest) {
    PreferenceStore* prefs = preferences();
    if (!prefs || !prefs->hasKey(key)) return fallback;
    const std::string text = prefs->getString(key);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // A hand-edited value that is no number, or out of range, is told and left unused.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v < lowest || v > highest) {
        engine().log().warning("the stored " + std::string(key) + " '" + text + "' is not a number from " +
                               std::to_string(lowest) + " to " + std::to_string(highest) + "; using " +
                               std::to_string(fallback));
        return fallback;
    }
    return v;
}

void Sliders::keep(const char* key, float value) {
    if (applying_) return;
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    if (PreferenceStore* prefs = preferences()) prefs->setString(key, text);
}

void Sliders::onBegin() {
    if (SceneObject* camera = engine().findWithTag("MainCamera"))
        depthOfField_ = camera->getComponent<DepthOfField>();
    applying_ = true;
    if (auto* audio = engine().service<AudioSystem>()) {
        audio->setGroupVolume(SoundGroup::Music, kept(kMusicKey, 1, 0, 1));
        audio->setGroupVolume(SoundGroup::Effects, kept(kEffectsKey, 1, 0, 1));
        if (musicSlider) musicSlider->setValue(audio->groupVolume(SoundGroup::Music));
        if (effectsSlider) effectsSlider->setValue(audio->groupVolume(SoundGroup::Effects));
    }
    if (depthOfField_) {
        const float focus = kept(kFocusKey, depthOfField_->focusDistance, 0, 1000);
        depthOfField_->focusDistance = focus;
        if (focusSlider) focusSlider->setValue(focus);
    }
    if (auto* device = engine().service<DeviceService>()) {
        const int cap = int(std::lround(kept(kFrameRateKey, float(device->frameRateCap()), 0, 1000)));
        device->setFrameRateCap(cap);
        showFrameRateCap(cap);
    }
    applying_ = false;
}

void Sliders::Focus(Component* caller) {
    const Slider& slider = callingSlider(caller, "Focus");
    if (!depthOfField_)
        throw std::runtime_error("no DepthOfField on a camera tagged \"MainCamera\" for the focus slider");
    depthOfField_->focusDistance = slider.value;
    keep(kFocusKey, slider.value);
}

void Sliders::MusicVolume(Component* caller) {
    const Slider& slider = callingSlider(caller, "MusicVolume");
    if (auto* audio = engine().service<AudioSystem>()) audio->setGroupVolume(SoundGroup::Music, slider.value);
    keep(kMusicKey, slider.value);
}

void Sliders::EffectsVolume(Component* caller) {
    const Slider& slider = callingSlider(caller, "EffectsVolume");
    if (auto* audio = engine().service<AudioSystem>())
        audio->setGroupVolume(SoundGroup::Effects, slider.value);
    keep(kEffectsKey, slider.value);
}

void Sliders::FrameRateCap() {
    auto* device = engine().service<DeviceService>();
    if (!device) return;
    const int now = int(std::lround(device->frameRateCap()));
    // The next cap after the current one; a cap from the command line not on the list goes to the first.
    int next = kCaps[0];
    for (size_t i = 0; i < std::size(kCaps); ++i)
        if (kCaps[i] == now) next = kCaps[(i + 1) % std::size(kCaps)];
    device->setFrameRateCap(next);
    keep(kFrameRateKey, float(next));
    showFrameRateCap(next);
}

void Sliders::showFrameRateCap(int cap) {
    if (!frameRateLabel) return;
    frameRateLabel->UID = cap == 0 ? "OPTIONS_FPSCAP_OFF" : "OPTIONS_FPSCAP_" + std::to_string(cap);
}

} // namespace lv
