#pragma once
// A rigid body: makes its object (and the colliders on it and on its children) move under
// gravity, velocity and contacts, or, when kinematic, move only where game code puts it while
// still pushing what it meets.
//
// Placing the object from code (setPosition and the like) teleports the body at the next step;
// a kinematic body moved that way pushes dynamic bodies it meets. movePosition instead moves the
// body at the next step so that walls still stop it.
//
// A body whose object is a child of another body's object is carried: it follows its parent,
// keeps no velocity and does not collide with its carrier, until it is detached and falls again.
#include <glm/vec3.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/physics/ColliderField.h"

namespace lv {

class PhysicsWorld;
class SceneObject;
namespace detail {
struct BodyRecord;
class WorldState;
} // namespace detail

// The rotation a body may take from contacts; the player uses YawOnly so it can be turned by code
// but never tips over.
enum class RotationLock {
    None,    // free
    YawOnly, // the vertical axis is frozen; contacts may still tip it
    All,     // no rotation at all
};

class Rigidbody : public Component {
    LV_COMPONENT(Rigidbody)
    ~Rigidbody() override;

    // BodyFields tell the world of each edit; a change takes effect at the next step.
    BodyField<float> mass{1}; // kilograms; ignored while kinematic
    BodyField<bool> isKinematic{false};
    BodyField<bool> useGravity{true};
    BodyField<RotationLock> rotationLock{RotationLock::None};
    BodyField<float> drag{0};            // v is divided by (1 + drag * dt) each step
    BodyField<float> angularDrag{0.05f}; // the same for spin

    // Metres per second. A kinematic body reports the velocity its moves imply and ignores writes.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    // Radians per second about each world axis; the rotation lock applies to writes too.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    // Reaches target at the next physics step unless something solid is in the way.
    void movePosition(const glm::vec3& target);
    // Newtons for the next step; an impulse (newton seconds) changes the velocity at once.
    void addForce(const glm::vec3& force);
    void addImpulse(const glm::vec3& impulse);

    bool isSleeping() const;
    void wakeUp();
    // Whether it rides on another body's object (see above).
    bool isCarried() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::WorldState;
    PhysicsWorld* world_ = nullptr;
    detail::BodyRecord* record_ = nullptr;
};

// The nearest Rigidbody on start or its ancestors that takes part in physics (active and
// enabled), or null: the body a collider there belongs to.
Rigidbody* nearestRigidbody(const SceneObject* start);

} // namespace lv
