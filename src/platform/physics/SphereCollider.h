/*
 * Reports center and radius unscaled, as a sphere shape; buildCollider applies the object's scale
 * before it makes the Bullet shape.
 */
#pragma once
#include "platform/content/Describe.h"
#include "platform/physics/Collider.h"

namespace lv {

class SphereCollider : public Collider {
    LV_COMPONENT(SphereCollider)
    float radius = 0.5f;

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
};

} // namespace lv
