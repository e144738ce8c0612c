#pragma once
// A tree that ends an episode when the player sets its key item down inside the tree's volume.
//
// The item is recognised by "Yellow" in its object name (case-sensitive). While it is inside it
// cannot be picked up again; carried back out it can. Once it lies inside and the player no longer
// holds anything, every frame shows the closing camera and keeps the player frozen; every 3 s the
// episode is marked complete (the music fades) and the next scene's loading sequence starts on
// this component; the first of them replaces the scene about 11 s after the item was set down.
// The blossom (foliage on, one particle effect under blossomPosition) happens only once.
#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class RainbowTree : public Component {
    LV_COMPONENT(RainbowTree)
    static constexpr float kBlossomSeconds = 3;

    Handle<SceneObject> finalCam;
    Handle<SceneObject> treeLeaf;
    TemplateRef blossomParticle;
    Handle<SceneObject> blossomPosition;

    void onBegin() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    bool chameleonIn = false;
    bool blossomParticleOn = false;
    float currentTime = 0;

    void Blossom();
    static void setItemDisabled(SceneObject& item, bool disabled);
};

} // namespace lv
