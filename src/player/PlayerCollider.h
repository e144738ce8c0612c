#pragma once
// The trigger volume around the player's body that decides whether the body may tip while
// walking: anything solid touching it (but "Fallable" ground, or an item while one is carried)
// locks every rotation; once something leaves, only the vertical axis stays locked.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class Rigidbody;

class PlayerCollider : public Component {
    LV_COMPONENT(PlayerCollider)
    Handle<Rigidbody> rb; // on this object or the nearest ancestor: the player's body

    void onBegin() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace lv
