#pragma once
// Reacts once when an armed player is within reach. onInteract arms it with the player; at the
// next frame the player is either within radius of the interaction point (Interact runs, once per
// arming) or not (the arming is lost). Types that want their own reaction override Interact.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Interactable : public Component {
    LV_COMPONENT(Interactable)
    float radius = 1; // world units
    bool isInteract = false;
    bool hasInteracted = false;
    Handle<SceneObject> player;
    // The point measured from; the object itself when unset.
    Handle<SceneObject> interactionTransform;

    void onInteract(SceneObject* playerTransform);
    virtual void Interact();

    void onFrame() override;
};

} // namespace lv
