#pragma once
#include "platform/content/Describe.h"
#include "platform/physics/Collider.h"

namespace lv {

class BoxCollider : public Collider {
    LV_COMPONENT(BoxCollider)
    glm::vec3 size{1}; // full edge lengths in the object's local frame

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center;
        s.size = size;
        return s;
    }
};

} // namespace lv
