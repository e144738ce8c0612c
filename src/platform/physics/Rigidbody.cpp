#include "platform/physics/Rigidbody.h"
#include "platform/content/Registry.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/ColliderFieldTraits.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldState.h"

namespace lv {

void Rigidbody::describe(TypeBuilder<Rigidbody>& type) {
    type.LV_FIELD(mass)
        .LV_FIELD(isKinematic)
        .LV_FIELD(useGravity)
        .LV_FIELD(rotationLock)
        .LV_FIELD(drag)
        .LV_FIELD(angularDrag);
}

using detail::toBt;
using detail::toGlm;

Rigidbody::~Rigidbody() {
    // Covers a body destroyed while it still has a record, which would otherwise leave the world
    // holding a dead component.
    if (world_ && record_) world_->removeBody(*this);
}

void Rigidbody::onEnable() {
    if (auto* world = engine().service<PhysicsWorld>()) world->addBody(*this);
}

void Rigidbody::onDisable() {
    if (world_ && record_) world_->removeBody(*this);
}

glm::vec3 Rigidbody::velocity() const {
    if (!record_) return glm::vec3(0);
    if (!record_->body) return record_->pendingVelocity;
    // A carried body moves with its carrier and reports no velocity of its own.
    if (record_->built.carried) return glm::vec3(0);
    return toGlm(record_->body->getLinearVelocity());
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    if (!record_) return;
    if (!record_->body) {
        record_->pendingVelocity = v;
    } else if (!record_->kinematic()) {
        record_->body->setLinearVelocity(toBt(v));
        world_->state().wake(*record_);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (!record_) return glm::vec3(0);
    if (!record_->body) return record_->pendingAngular;
    if (record_->built.carried) return glm::vec3(0);
    return toGlm(record_->body->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    if (!record_) return;
    if (!record_->body) {
        record_->pendingAngular = w;
    } else if (!record_->kinematic()) {
        // Bullet applies the rotation lock to impulses only, not to velocities written directly.
        record_->body->setAngularVelocity(toBt(w) * record_->body->getAngularFactor());
        world_->state().wake(*record_);
    }
}

void Rigidbody::movePosition(const glm::vec3& target) {
    if (!record_) return;
    record_->moveTarget = target;
    world_->state().lookAtNextStep(*record_);
}

void Rigidbody::addForce(const glm::vec3& force) {
    if (!record_) return;
    if (!record_->body) {
        record_->pendingForce += force;
    } else if (!record_->kinematic()) {
        record_->body->applyCentralForce(toBt(force));
        world_->state().wake(*record_);
    }
}

void Rigidbody::addImpulse(const glm::vec3& impulse) {
    if (!record_) return;
    if (!record_->body) {
        record_->pendingVelocity += impulse / (mass > 0 ? mass.get() : 1.0f);
    } else if (!record_->kinematic()) {
        record_->body->applyCentralImpulse(toBt(impulse));
        world_->state().wake(*record_);
    }
}

bool Rigidbody::isSleeping() const {
    // A body not yet built in Bullet counts as awake.
    return record_ && record_->body && !record_->body->isActive();
}

void Rigidbody::wakeUp() {
    if (record_ && record_->body) world_->state().wake(*record_);
}

bool Rigidbody::isCarried() const {
    // Starts at the parent, since the search would otherwise find this body itself. The answer
    // follows the scene as it is now, while velocity() goes by the carried flag of the last build.
    return nearestRigidbody(object().parent()) != nullptr;
}

// Climbs from start, which itself counts, to the first enabled body. Disabled bodies are passed
// over, so one further up can still be found; a null start gives null.
Rigidbody* nearestRigidbody(const SceneObject* start) {
    for (const SceneObject* o = start; o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

} // namespace lv
