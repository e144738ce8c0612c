#pragma once
// The treehouse's manager: three platforms (arcade, books, playground) each want their own cube.
//
// Per frame: a platform whose cube is in place has its light switched on and its aurora
// looping; one whose cube was carried off lets its aurora run out (the light stays on). When all
// three cubes are in place, once (isOn): the progress display is stepped back from full (it
// clears itself), the blocking collider is switched on and the transition runs:
//   freeze the player, 1.5 s, fade fadeImage in (100 steps of 0.01 alpha, UIfadeSpeed after each),
//   switch the bridge on and put the player at finalPosition, 3 s, fade back out, release.
// The alpha is carried through the transition, never read back from the image, so the image must
// start clear.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class ParticleEffect;
class UiImage;

class TR_TreehouseManager : public Component {
    LV_COMPONENT(TR_TreehouseManager)
    static constexpr int kFadeSteps = 100;
    static constexpr float kAlphaStep = 0.01f;
    static constexpr double kFreezeSeconds = 1.5;
    static constexpr double kDarkSeconds = 3;

    static inline Handle<TR_TreehouseManager> Instance;

    Handle<SceneObject> finalPosition;
    Handle<SceneObject> finalBlockCollider;
    bool checkCube1 = false;
    bool checkCube2 = false;
    bool checkCube3 = false;
    bool isOn = false;
    Handle<SceneObject> light1;
    Handle<SceneObject> light2;
    Handle<SceneObject> light3;
    Handle<SceneObject> bridge;
    Handle<UiImage> fadeImage;
    float UIfadeSpeed = 0.01f;
    Handle<ParticleEffect> aurora1;
    Handle<ParticleEffect> aurora2;
    Handle<ParticleEffect> aurora3;

    void onCreate() override;
    void onBegin() override;
    void onFrame() override;

    Sequence MapTransition();

private:
    void showLight(bool cubeIn, SceneObject* light, ParticleEffect* aurora);
    void placePlayer();
};

} // namespace lv
