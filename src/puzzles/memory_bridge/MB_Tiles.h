#pragma once
// One tile of the memory bridge, a trigger volume with its own animation controller ("isOver",
// "isOn", "isStep") and audio source (the wrong-step sound). The manager opens and closes it
// (isOpen) and clears isOnce at every reset.
//
// The player entering a closed tile falls: the wrong sound plays, a fall effect rides on the
// player, and for 100 frames the player is drawn toward the tile's centre; then the player is put
// at the side's start point. The entry also asks the manager to reset every tile, which happens at
// its next frame while the fall goes on. Entering an open tile shows its step effect and "isStep"
// once per reset.
#include <glm/vec3.hpp>

#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"

namespace lv {

class Animator;
class AudioSource;

class MB_Tiles : public Component {
    LV_COMPONENT(MB_Tiles)

    static constexpr int kFallFrames = 100;
    static constexpr double kFallWait = 0.01;
    static constexpr float kDrawInRate = 1.2f;
    static constexpr double kFallEffectSeconds = 4;

    Handle<AudioSource> wrongSound;
    bool isTypeA = false;
    Handle<SceneObject> player;
    bool isOpen = false;
    TemplateRef openEffect;
    bool isOnce = false;
    Handle<Animator> anim;
    bool hasTeleported = false;
    TemplateRef teleportEffectFac;

    void onBegin() override;
    void onTriggerEnter(Collider& other) override;

    Sequence Teleport();

    // Where the player is drawn to and the step effect appears: the middle of the tile's volume.
    glm::vec3 volumeCentre() const;
};

} // namespace lv
