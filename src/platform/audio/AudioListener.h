#pragma once
// Where the game hears from: a source that has a hearing range (AudioSource::maxDistance) sounds
// quieter the farther it is from the active listener. The listener switched on last is the one
// that hears; with none, every source plays at its own volume.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class AudioListener : public Component {
    LV_COMPONENT(AudioListener)
    void onEnable() override;
    void onDisable() override;
};

} // namespace lv
