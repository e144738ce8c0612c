/*
 * Joins the collider to the physics world on enable and takes it out on disable or destruction.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace lv {

Collider::~Collider() {
    // The engine's own teardown frees components without hooks.
    if (world_ && record_) world_->removeCollider(*this);
}

void Collider::onEnable() {
    // Without a PhysicsWorld service the collider stays out of any simulation.
    if (auto* world = engine().service<PhysicsWorld>()) world->addCollider(*this);
}

void Collider::onDisable() {
    if (world_ && record_) world_->removeCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return nearestRigidbody(&object());
}

Bounds Collider::bounds() const {
    const SceneObject& o = object();
    // Scaling comes first, because worldBounds applies only position and rotation.
    return shape().scaled(o.lossyScale()).worldBounds(o.position(), o.rotation());
}

int Collider::layer() const {
    return object().layer();
}

} // namespace lv
