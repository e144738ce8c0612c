#pragma once
// The closing shot of the last scene. Its authored animation calls these operations by name, at
// its own moments: the white light, the star particles, the removal of the yellow star and its
// glow, the music fade (the episode is complete) and the change to the next scene (fade-out
// overlay, 8 s, next scene), which runs on this component and so ends with it.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class FS_WhiteScreen : public Component {
    LV_COMPONENT(FS_WhiteScreen)

    Handle<SceneObject> whiteLight;
    Handle<SceneObject> starParticles;
    Handle<SceneObject> yellowstar;
    Handle<SceneObject> yellowstarParticle;

    void WhiteLight();
    void StarParticles();
    void DestroyYellowStar();
    void BGMFadeout();
    void LoadNextScene();
};

} // namespace lv
