#pragma once
// A melody platform: a trigger volume with the note it wants. The first cube that lies in it while
// the player's hands are empty is taken in (right or wrong); the platform takes no other until
// that cube leaves. The right cube (its name names this platform's note) sets the manager's flag,
// lights one more step of the progress display and, 1 s later, shows onEffectFac at the platform;
// taking it off clears the flag and steps the display back. A wrong cube changes nothing.
//
// The platform's keystone trigger (PlatformTrigger, on the object named by the field of that
// name) holds the cube in place; while it has settled a cube this platform takes none in, and
// when the cube leaves both are made empty again. After completion each platform that took a
// cube in dismisses it once.
#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Collider;
class PlatformTrigger;

class MelodyCubeTrigger : public Component {
    LV_COMPONENT(MelodyCubeTrigger)
    enum class melodyState {
        MelodyCubeC = 0,
        MelodyCubeD = 1,
        MelodyCubeE = 2,
        MelodyCubeF = 3,
        MelodyCubeG = 4
    };
    static constexpr double kEffectDelay = 1;

    melodyState melodyPlatform = melodyState::MelodyCubeC;
    TemplateRef onEffectFac;
    bool cubeIn = false;
    Handle<SceneObject> currentCube;
    Handle<SceneObject> PlatformTrigger;
    bool once = false;
    Handle<Collider> cubeInside;

    void checkContent(ContentCheck& check) const;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onFrame() override;

    void CheckMelody(Collider& other);
    void CheckMelody_Out(Collider& other);
    void onEffect();

private:
    lv::PlatformTrigger* keystone() const;
    // The manager's flag for this cube on this platform, or null when they do not belong together.
    bool* flagFor(const SceneObject& cube) const;
};

} // namespace lv
