#pragma once
// The click of a menu button: the button's own audio source, kept quiet until the button is
// tapped. The button tells it of each click; a binding may also call Click.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/ButtonClickListener.h"

namespace lv {

class AudioSource;

class ClickSound : public Component, public ButtonClickListener {
    LV_COMPONENT(ClickSound)
    static constexpr float kVolume = 0.2f;

    Handle<AudioSource> audioSource;

    void onEnable() override;
    void Click();
    void onButtonClick() override { Click(); }
};

} // namespace lv
