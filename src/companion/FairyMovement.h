#pragma once
// The fairy that rides along with the player. While idle it hangs from an anchor and hovers; when
// the player taps an item on the screen it flies to it, and on touching an item it flies back to
// where it set off, becoming idle again when it touches its return point ("Return"). The flight is
// for show: the item is never moved or changed.
//
// Per frame, by state: Idle re-attaches to the anchor, keeps the start marker on the fairy and
// reads taps; Action and ActionReturn detach and fly. State changes on touch happen in the fairy's
// trigger-enter.
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"

namespace lv {

class Collider;

class FairyMovement : public Component {
    LV_COMPONENT(FairyMovement)
    enum class FairyState : int32_t { Idle = 0, Action = 1, ActionReturn = 2 };

    // What the last tap ray met.
    struct TapHit {
        Handle<Collider> collider;
        glm::vec3 point{0};
        float distance = 0;
    };

    static constexpr float kTapRayLength = 100;

    bool hasItem = false; // has flown back for at least a frame since it was last idle
    bool onGo = false;    // away from the anchor
    Handle<SceneObject> parent;
    glm::vec3 targetPosition{0};
    Handle<SceneObject> startPosition;
    Handle<SceneObject> returnPosition;
    float followSpeed = 0.05f; // times the frame time gives the share of the way flown per frame
    ScreenRay ray;
    TapHit hitInfo;
    FairyState fState = FairyState::Idle;

    static inline Handle<FairyMovement> Instance;

    void onCreate() override;
    void onBegin() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    void Idle();
    void Action();
    void Retrun();

private:
    void leaveAnchor();
    void flyTowards(const glm::vec3& target);
    void setHoverAnimation(bool on);
    void castTapRay();
};

} // namespace lv
