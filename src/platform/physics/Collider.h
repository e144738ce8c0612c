#pragma once
// Base of the box, sphere and capsule colliders. A collider gives its object a solid surface or,
// with isTrigger, a volume that reports what enters, stays and leaves without pushing anything.
//
// Which body it belongs to: the nearest Rigidbody (active and enabled) on its object or an
// ancestor. Without one the collider is static. A collider on a child of a body's object is part
// of that body; its hooks reach the body's object too.
//
// The fields are read again at every physics step, so content and game code may change them at
// any time; the change takes effect at the next step. Solid colliders of one body collide by the
// layer of the body's object; triggers and ray casts use each collider's own object's layer.
// When two colliders touch, Bullet multiplies their friction and their bounciness; a body uses
// the material of its first solid collider.
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

namespace lv {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderRecord;
class WorldState;
} // namespace detail

class Collider : public Component {
public:
    ~Collider() override;

    glm::vec3 center{0}; // in the object's local frame, scaled with the object
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0.0f; // 0 stops dead, 1 bounces back at full speed

    // The local geometry before the object's scale.
    virtual ColliderShape shape() const = 0;

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world box around the collider as its object is placed now.
    Bounds bounds() const;
    int layer() const;
    // Stable for the collider's life, in the order colliders first joined the world (0 before).
    uint32_t id() const { return id_; }

    void onEnable() override;
    void onDisable() override;

    // The fields every collider shares, for the concrete colliders' describe.
    template <class T> static void describeShared(TypeBuilder<T>& type);

private:
    friend class detail::WorldState;
    PhysicsWorld* world_ = nullptr;
    detail::ColliderRecord* record_ = nullptr;
    uint32_t id_ = 0;
};

template <class T> void Collider::describeShared(TypeBuilder<T>& type) {
    using Self = Collider;
    type.LV_FIELD(center).LV_FIELD(isTrigger).LV_FIELD(friction).LV_FIELD(bounciness);
}

} // namespace lv
