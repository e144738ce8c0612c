#pragma once
// The end of the rainbow bridge: the player arriving with a colour stepped on hears the end sound
// once and the bridge starts over (state Null, all indicators off). Arriving with the state already
// Null does nothing.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class UI_End : public Component {
    LV_COMPONENT(UI_End)
    Handle<AudioSource> audio;

    void onBegin() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace lv
