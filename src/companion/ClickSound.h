#pragma once
// The click of a menu button: the button's own audio source, kept quiet until the button is
// tapped. Buttons call Click from their onClick list.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class ClickSound : public Component {
public:
    static constexpr float kVolume = 0.2f;

    Handle<AudioSource> audioSource;

    void onEnable() override;
    void Click();
};

} // namespace lv
