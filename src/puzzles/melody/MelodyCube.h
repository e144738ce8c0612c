#pragma once
// A melody cube sounds its note each time it is picked up, before and after it was placed.
#include "companion/ItemInterfaces.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class MelodyCube : public Component, public IItemActive {
    LV_COMPONENT(MelodyCube)
    Handle<AudioSource> audioSource;
    AudioClipRef noteSound;

    void checkContent(ContentCheck& check) const;
    void onBegin() override;
    void ItemActive() override;
    // The note once, over whatever the cube's source plays.
    void MelodyCubeEffect();
};

} // namespace lv
