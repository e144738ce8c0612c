#pragma once
// The pick-up and drop sounds of an item, on its root. Each pick-up plays the pick-up sound once;
// the next drop (or the player switching to another item) plays the drop sound once.
#include <cstdint>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class CubeSound : public Component {
    LV_COMPONENT(CubeSound)
    enum class CubeState : int32_t { on = 0, off = 1 };

    static constexpr float kPickupVolume = 0.5f;
    static constexpr float kDropVolume = 0.2f;
    static constexpr float kPickupPitch = 1.0f;
    static constexpr float kDropPitch = 0.53f; // the same clip sounds lower as the item is set down

    Handle<AudioSource> PickupSource;
    Handle<AudioSource> DropSource;
    CubeState cState = CubeState::off;
    bool isOn = false; // the pick-up sound has played and the drop sound not since

    void onBegin() override;
    void onFrame() override;

    void HoldSound();
    void DropCubeSound();
};

} // namespace lv
