#pragma once
// A keystone platform: a trigger volume that takes hold of dropped items of the colours it
// accepts (a colour is a word in the item's object name: "Purple", "Blue", "Yellow"; a
// case-sensitive substring test). A matching item inside while the player's hands are empty is
// made kinematic and pulled 10 % of the remaining way to the platform's centre every physics step
// until the settling ends 2.5 s after it began; the first item of a placement starts that
// sequence (the item cannot be picked up meanwhile) and plays the platform's clip once.
//
// Whether the item then vanishes is the item's own business (ItemRotate.dontDisappear). Items
// that leave the volume keep their kinematic flag: wherever they are dropped next they stay put.
// While the player carries anything and something is inside, the settling counts as unfinished
// again (cubeIn false), so a settled item still inside is pulled again after the next drop.
//
// The melody platforms read cubeIn and reset effectOn and cubeIn when their cube leaves.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;
class Collider;

class PlatformTrigger : public Component {
    LV_COMPONENT(PlatformTrigger)
    static constexpr float kPull = 0.1f;
    static constexpr double kSettleSeconds = 2.5;

    Handle<AudioSource> audioSource;
    static inline Handle<PlatformTrigger> Instance;
    bool purplePlatform = false;
    bool bluePlatform = false;
    bool yellowPlatform = false;
    bool soundOFF = false;
    bool effectOn = false;
    bool cubeIn = false;

    void onCreate() override;
    void onBegin() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // The same reset as an item leaving the volume.
    void CubeExit();
    // Whether an item of this name is one of the accepted colours.
    bool accepts(const std::string& itemName) const;

private:
    Sequence itemEnabled(Collider& other);
};

} // namespace lv
