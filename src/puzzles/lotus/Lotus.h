#pragma once
// A lotus flower. Set going by its zone, it opens ("LotusActive"); its opening animation calls
// WaterParticle, which sprays water and, 3 s later, revives the dead tree with a blossom. The
// tree revives only once, however often the flower opens.
#include "companion/ItemInterfaces.h"
#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Animator;

class Lotus : public Component, public IAction {
    LV_COMPONENT(Lotus)
    static constexpr double kBlossomDelaySeconds = 3;

    Handle<SceneObject> deadTree;
    TemplateRef waterParticle;
    Handle<SceneObject> waterPosition;
    bool waterParticleOn = false;
    TemplateRef blossomParticle;
    bool blossomParticleOn = false;
    Handle<Animator> anim;

    void onBegin() override;
    void ActivateAction() override;
    void WaterParticle();
    void DeadTreeBlossom();
};

} // namespace lv
