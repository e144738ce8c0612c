#pragma once
// A restless decoration of the fairy: it tumbles about its own axes at a speed drawn anew every
// frame, so it never settles into a visible rhythm.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class FairySphere : public Component {
    LV_COMPONENT(FairySphere)
    float rotateSpeed = 0; // degrees per second per unit of the frame's random axis weights

    void onFrame() override;
};

} // namespace lv
