#pragma once
// A keystone of the last scene counted on the progress display: the first time the keystone
// platform on this object settles an item, one more mark of the display lights and the lamp
// (a shape above the keystone, so the filled ones read without colour) is switched on. It never
// goes out again: the keystones keep what they take.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class FS_KeystoneLamp : public Component {
    LV_COMPONENT(FS_KeystoneLamp)

    Handle<SceneObject> lamp;

    void onBegin() override;
    void onFrame() override;

private:
    bool lit = false;
};

} // namespace lv
