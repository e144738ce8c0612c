#pragma once
// The room's hint sign: its trigger volume shows the hint panel while the player's body stands
// in front of the sign and hides it again when the player walks on.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class SS_HintSign : public Component {
    LV_COMPONENT(SS_HintSign)

    Handle<SceneObject> hintPanel;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace lv
