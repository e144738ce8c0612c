#pragma once
// The physics world: rigid bodies, colliders, trigger and contact events and ray casts, on Bullet.
// One per Engine, added as a service before the scene's objects are created and found with
// engine.service<PhysicsWorld>(); without it colliders and bodies do nothing.
//
// Each physics step (the engine has already run every onPhysicsStep):
//   1. colliders and bodies that joined, left or changed since the last step enter Bullet;
//      placements set by code are pushed (static and dynamic objects teleport, kinematic bodies
//      move and push); movePosition targets are applied;
//   2. one Bullet step of exactly dt;
//   3. moving bodies write their placement back to their objects;
//   4. the step's trigger and contact events run.
//
// Events. A pair of colliders reports only when at least one side belongs to a body (kinematic
// counts). Trigger pairs (a trigger and anything, two triggers included) call onTriggerEnter in
// the step their overlap begins, onTriggerStay at each later step while they still overlap (n
// steps of overlap: one enter, n - 1 stays) and onTriggerExit once in the first step without;
// solid pairs call onContactBegin and onContactEnd. Bullet finds touches where things stood
// when the step began. Disabling or destroying a collider, or switching its object
// off, ends its pairs without any exit; enabled again inside a volume it enters afresh.
// Events run in the order of their pair keys (smaller collider id, larger collider id). For each
// event the hooks run on the first collider's object, then on its body's object when that is an
// ancestor, then likewise for the second collider; each hook is handed the other collider.
// Handlers may destroy, switch off or create anything: once either side of a pair has gone,
// that pair gets no further hooks, and changes to the world wait for the next step.
//
// Queries see the world as of the last step, brought up to date with what code placed since
// then at the first query of each frame and after each step's events; call syncTransforms() to
// see moves made after that at once. A ray that starts inside a collider does not report it.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/DebugLine.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit.h"

namespace lv {

class Collider;
class Rigidbody;
namespace detail {
class WorldState;
}

class PhysicsWorld : public EngineService {
public:
    // Colliders and bodies already active in the engine join at once.
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void beginFrame() override;
    void physicsStep(double dt) override;
    // A new scene starts from a fresh Bullet world so that it runs the same every time; bodies
    // on objects kept across the load carry on in it.
    void afterSceneLoad() override;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& g);

    // All layer pairs collide by default. Affects contacts and triggers, not ray casts.
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    // The nearest collider along the ray, trigger volumes included, on a layer of layerMask.
    // direction need not be unit length; a zero direction hits nothing.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kUnlimitedDistance,
                                      uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kUnlimitedDistance,
                                       uint32_t layerMask = kDefaultRaycastLayers);
    // Brings joins, leaves and placements made by code into the world now.
    void syncTransforms();

    // The debug view: wire shapes of every collider, and the ray casts made since the frame began
    // (recorded only while the view is on).
    void setDebugView(bool on);
    bool debugView() const;
    std::vector<DebugLine> debugLines() const;

    // Membership, called by the components themselves.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);

    // For the physics layer's own sources and tools.
    detail::WorldState& state() { return *state_; }

private:
    std::unique_ptr<detail::WorldState> state_;
};

} // namespace lv
