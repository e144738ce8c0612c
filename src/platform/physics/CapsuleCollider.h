#pragma once
#include "platform/content/Describe.h"
#include "platform/physics/Collider.h"

namespace lv {

// A cylinder with half-sphere caps, standing along its axis (Y unless told otherwise).
class CapsuleCollider : public Collider {
    LV_COMPONENT(CapsuleCollider)
    float radius = 0.5f;
    float height = 2.0f; // end to end, caps included; never less than two radii
    CapsuleAxis axis = CapsuleAxis::Y;

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.axis = axis;
        return s;
    }
};

} // namespace lv
