// Small questions the world's files share: which record a Bullet object stands for, where a
// collider sits, which body owns it, and what its fields say now.
#include "platform/physics/Collider.h"
#include "platform/physics/WorldState.h"

namespace lv::detail {

// An object of the collider's own names its record directly; a body's object is resolved through
// its solids, giving null when no one solid can be singled out.
ColliderRecord* WorldState::colliderOf(const btCollisionObject* object, int childIndex) const {
    const auto* owner = object ? static_cast<const BulletOwner*>(object->getUserPointer()) : nullptr;
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider;
    const BodyRecord* b = owner->body;
    if (!b || b->solids.empty()) return nullptr;
    if (b->compound) {
        // buildBody adds the children in the order of solids, so child 2 is solids[2].
        if (childIndex >= 0 && size_t(childIndex) < b->solids.size()) return b->solids[size_t(childIndex)];
        return b->solids.size() == 1 ? b->solids.front() : nullptr;
    }
    return b->solids.front();
}

// Needs r.simulated filled by buildCollider: the center turns with the object, so (1, 0, 0) under
// a half turn about y ends 1 below the object's x.
btTransform WorldState::colliderTransform(const ColliderRecord& r) const {
    const SceneObject& obj = r.collider->object();
    return toBt(obj.position(), obj.rotation()) *
           btTransform(btQuaternion::getIdentity(), toBt(r.simulated.center));
}

namespace {
BodyRecord* registeredBodyFrom(const SceneObject* start) {
    Rigidbody* rb = nearestRigidbody(start);
    return rb ? WorldState::recordOf(*rb) : nullptr;
}
} // namespace

BodyRecord* WorldState::ownerOf(const Collider& c) const {
    return registeredBodyFrom(&c.object());
}

// Starts at the parent, since a search from b's own object could find b itself.
BodyRecord* WorldState::carrierOf(const Rigidbody& b) const {
    return registeredBodyFrom(b.object().parent());
}

ColliderBuild WorldState::currentBuild(const Collider& c, const glm::vec3& scale) const {
    return {c.shape(), scale, c.isTrigger, c.friction, c.bounciness, c.layer()};
}

// Reads r.carrier as stored, so buildBody must refresh it first or carried would be stale.
BodyBuild WorldState::currentBuild(const BodyRecord& r) const {
    const Rigidbody& b = *r.rigidbody;
    return {b.mass, b.isKinematic, b.useGravity,       b.rotationLock,
            b.drag, b.angularDrag, b.object().layer(), r.carrier != nullptr};
}

} // namespace lv::detail
