#pragma once
// Background sound that carries on across scene loads: its object survives every load. The first
// copy to arrive is the one that plays on; a copy brought in later (the title scene loaded again)
// removes its own object at once, so returning to a scene never doubles the sound.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class BGMvolume : public Component {
    LV_COMPONENT(BGMvolume)
    static inline float volume = 1;

    void onCreate() override;

private:
    static inline Handle<BGMvolume> kept_;
};

} // namespace lv
