#pragma once
// Inside the physics world: the records that tie components to Bullet objects, and the work of
// each step split by concern over WorldMembership.cpp (joining, leaving, building Bullet objects),
// WorldSync.cpp (placements in and out), WorldEvents.cpp (pairs and hooks) and RayQuery.cpp.
// Only platform/physics sources and the physics benchmark include this header.
//
// How components map onto Bullet:
// - a Rigidbody is one btRigidBody whose shape holds the solid colliders that belong to it (the
//   shape itself when there is one collider at the body's origin, a compound otherwise);
// - a static collider, and every trigger, is a btCollisionObject of its own; a trigger of a body
//   follows that body and never pairs with it.
// Components join and leave through records; objects enter and leave the Bullet world only in
// apply(), which never runs while event hooks are being called. (Velocities, forces and
// wake-ups go straight to a body's btRigidBody.)
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/DebugLine.h"
#include "platform/physics/OverlapFilter.h"
#include "platform/physics/PairTracker.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace lv {
class Collider;
class PhysicsWorld;
} // namespace lv

namespace lv::detail {

struct BodyRecord;
struct ColliderRecord;

// A Bullet object's user pointer: what it stands for.
struct BulletOwner {
    ColliderRecord* collider = nullptr; // a collider's own object: static colliders and triggers
    BodyRecord* body = nullptr;         // the body it moves with
    int layer = 0;
};

// Where Bullet reads kinematic bodies from and writes dynamic ones to. Bullet writes only to
// bodies that are awake at the end of its step, so the writes list the bodies it moved.
struct BodyMotion : btMotionState {
    btTransform transform = btTransform::getIdentity();
    BodyRecord* record = nullptr;
    std::vector<BodyRecord*>* moved = nullptr;
    const bool* listing = nullptr; // whether the world's own step is running
    void getWorldTransform(btTransform& t) const override { t = transform; }
    void setWorldTransform(const btTransform& t) override {
        transform = t;
        if (*listing) moved->push_back(record);
    }
};

// What a collider's Bullet side was built from, compared at every step to notice edits.
struct ColliderBuild {
    ColliderShape shape;
    glm::vec3 scale{1};
    bool trigger = false;
    float friction = 0;
    float bounciness = 0;
    int layer = 0;
    bool operator==(const ColliderBuild&) const = default;
};

struct ColliderRecord {
    Collider* collider = nullptr; // null once it left the world
    LifetimeToken life;
    uint32_t id = 0;
    bool live = true;
    bool dirty = false; // waiting in the build list
    BodyRecord* owner = nullptr;
    ColliderBuild built;
    ColliderShape simulated; // built.shape at built.scale, as Bullet has it
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object; // own object (static colliders, triggers)
    bool inWorld = false;                      // own object added to Bullet
    SceneObject* watched = nullptr;            // the object whose moves this record is told of
    BulletOwner binding;
    btTransform relative = btTransform::getIdentity(); // from the owner's origin, for solids
    uint64_t seenPlacement = 0;

    bool alive() const { return live && collider && life && life->alive; }
    bool needsOwnObject() const { return !owner || built.trigger; }
};

struct BodyBuild {
    float mass = 1;
    bool kinematic = false;
    bool gravity = true;
    RotationLock lock = RotationLock::None;
    float drag = 0;
    float angularDrag = 0;
    int layer = 0;
    bool carried = false;
    bool operator==(const BodyBuild&) const = default;
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr; // null once it left the world
    LifetimeToken life;
    uint32_t order = 0; // joins share the collider id counter, so rebuilds replay join order
    bool live = true;
    bool dirty = false;
    BodyBuild built;
    bool everBuilt = false;
    BodyMotion motion;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> solids;   // in id order; compound child i is solids[i]
    std::vector<ColliderRecord*> triggers; // in id order
    BodyRecord* carrier = nullptr;
    SceneObject* watched = nullptr; // its object, whose moves and layer changes this record is told of
    bool inWorld = false;
    BulletOwner binding;
    uint64_t seenPlacement = 0;
    std::optional<glm::vec3> moveTarget;
    bool velocityBorrowed = false; // movePosition replaced the velocity for this step
    bool awakeAtStepStart = false;
    uint64_t listedStep = 0; // the step for which it is in the world's list of awake bodies
    uint64_t lookStep = 0;   // the step whose start looks at it (WorldState::lookAtNextStep)
    btVector3 savedVelocity{0, 0, 0};
    glm::vec3 pendingVelocity{0}; // written before the Bullet body existed
    glm::vec3 pendingAngular{0};
    glm::vec3 pendingForce{0};

    bool alive() const { return live && rigidbody && life && life->alive; }
    bool kinematic() const { return built.kinematic || built.carried; }
};

// Whether Bullet ran the narrow phase for an object during the last step: a body counts as
// awake if it was awake when the step began (it may have fallen asleep at the step's end).
bool awakeThroughStep(const btCollisionObject& object);

// btDiscreteDynamicsWorld with its predictive contact records in view, so that the event scan
// can leave them out (they are guesses about the next step, not touches).
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    const btAlignedObjectArray<btPersistentManifold*>& predictiveManifolds() const {
        return m_predictiveManifolds;
    }
};

class WorldState {
public:
    WorldState(Engine& engine, PhysicsWorld& facade);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    Engine& engine;
    CollisionMatrix matrix;
    glm::vec3 gravity{0, -9.81f, 0};
    bool debugView = false;
    std::vector<DebugLine> debugRays;

    // --- One physics step (PhysicsWorld.cpp).
    void step(float dt);
    // Before a query: joins, leaves and placements, unless hooks are running.
    void prepareQuery(bool force);
    void markQueriesStale() { queriesStale_ = true; }
    // The benchmark times Bullet's own part of each step on the same world as the whole step, so
    // the engine's share is one subtraction within a step rather than across two worlds.
    void timeSimulation(bool on) { timingSimulation_ = on; }
    double simulationSeconds() const { return simulationSeconds_; }

    // --- Membership (WorldMembership.cpp).
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    void requestNewWorld() { newWorldPending_ = true; }
    void refilterAll();
    // Brings every join, leave and pending rebuild into Bullet; does nothing inside hooks.
    void apply();
    void markDirty(ColliderRecord& r);
    void markDirty(BodyRecord& r);

    // --- Placements (WorldSync.cpp).
    // Pushes what code changed since the last look; forStep also applies movePosition targets.
    void syncFromScene(float dt, bool forStep);
    // Writes moving bodies back and stamps the colliders whose contact records Bullet read in
    // this step: those of bodies awake through it and of scenery woken for it. Every other
    // collider was left alone.
    void afterSimulation();
    // Statics woken for the step go back to sleep once its records have been read.
    void sleepStaticsAgain();
    // The next step's start looks only at bodies that may be awake or have somewhere to go:
    // those awake in the last step, and those woken, built or given a target since. Whatever
    // wakes a body outside Bullet's step tells the world here.
    void lookAtNextStep(BodyRecord& b) {
        if (b.lookStep == steps_ + 1) return;
        b.lookStep = steps_ + 1;
        toLook_.push_back(&b);
    }
    void wake(BodyRecord& b) {
        b.body->activate(true);
        lookAtNextStep(b);
    }

    // --- Events (WorldEvents.cpp).
    void collectPairs();
    void dispatchEvents();
    bool dispatching() const { return dispatching_; }

    // --- Queries (RayQuery.cpp).
    std::vector<RaycastHit> castRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    uint32_t layerMask, bool all);

    // --- Lookups shared by the files above.
    ColliderRecord* colliderOf(const btCollisionObject* object, int childIndex) const;
    // Where a collider's shape sits in the world, its centre offset included.
    btTransform colliderTransform(const ColliderRecord& r) const;
    const std::vector<std::unique_ptr<ColliderRecord>>& colliders() const { return colliders_; }
    const std::vector<std::unique_ptr<BodyRecord>>& bodies() const { return bodies_; }
    DynamicsWorld& bullet() { return *world_; }
    // The record of a body taking part in this or any world, or null.
    static BodyRecord* recordOf(const Rigidbody& b) {
        return b.record_ && b.record_->live ? b.record_ : nullptr;
    }

private:
    void createBulletWorld();
    void replaceBulletWorld();
    void dropLeavingBodies();
    void dropLeavingColliders();
    void refreshOwnership();
    void buildDirty();
    void buildCollider(ColliderRecord& r);
    void buildBody(BodyRecord& r);
    void addOwnObject(ColliderRecord& r);
    void removeOwnObject(ColliderRecord& r);
    void takeOut(BodyRecord& r);
    void detachFromOwner(ColliderRecord& r);
    void attachToOwner(ColliderRecord& r);
    void wakeTouching(const btCollisionObject* object);
    void wakeForOneStep(ColliderRecord& r);
    BodyRecord* ownerOf(const Collider& c) const;
    BodyRecord* carrierOf(const Rigidbody& b) const;
    ColliderBuild currentBuild(const Collider& c, const glm::vec3& scale) const;
    BodyBuild currentBuild(const BodyRecord& r) const;
    void warnAboutValues(const Collider& c) const;

    void syncBody(BodyRecord& r);
    void syncPlacement(ColliderRecord& r);
    void syncFields(ColliderRecord& r);
    void placeOwnObject(ColliderRecord& r);
    void placeKinematic(BodyRecord& r, const btTransform& t);
    void teleport(BodyRecord& r, const btTransform& t);
    void afterBodyPlaced(BodyRecord& r);
    void writeBack(BodyRecord& r);
    void markAwakeSides(BodyRecord& b, bool activeNow, uint64_t step);

    // asked: whether the stay listeners known when the events were made still hold.
    void deliver(PairEvent event, ColliderRecord& self, ColliderRecord& other, bool asked);
    static bool listensForStays(const ColliderRecord& r);

    PhysicsWorld& facade_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;
    OverlapFilter filter_;
    btEmptyShape emptyShape_;

    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<ColliderRecord*> dirtyColliders_;
    std::vector<BodyRecord*> dirtyBodies_;
    std::vector<ColliderRecord*> awakeForOneStep_;
    std::vector<SceneObject*> placed_; // scratch: objects the engine reported as moved
    std::vector<BodyRecord*> carriedScratch_;
    std::vector<BodyRecord*> toLook_;        // see lookAtNextStep
    std::vector<BodyRecord*> looking_;       // scratch: toLook_ as the step takes it
    std::vector<BodyRecord*> stepAwake_;     // bodies awake at the step's start, then also woken in it
    std::vector<BodyRecord*> movedByBullet_; // bodies Bullet wrote a placement to in the step
    bool listingMoves_ = false;
    bool anyFellAsleep_ = false;  // a body awake when the step began sleeps at its end
    uint64_t seenFieldEdits_ = 0; // colliderFieldEdits when the fields were last compared
    uint64_t seenBodyEdits_ = 0;  // bodyFieldEdits likewise
    uint64_t steps_ = 0;
    // By collider id: the last step whose contact records Bullet read for that collider.
    std::vector<uint64_t> awakeById_;
    void stampAwake(uint32_t id, uint64_t step) {
        if (id >= awakeById_.size()) awakeById_.resize(size_t(id) + 1);
        awakeById_[id] = step;
    }
    uint64_t seenStayListeners_ = 0; // stayListenerChanges when the pairs last asked who listens
    bool ownersChanged_ = true;      // colliders changed bodies since then
    uint32_t nextId_ = 1;
    bool collidersLeaving_ = false;
    bool bodiesLeaving_ = false;
    bool ownershipDirty_ = false;
    bool newWorldPending_ = false;
    bool queriesStale_ = true;
    bool dispatching_ = false;
    float lastStep_ = 0.02f;
    bool timingSimulation_ = false;
    double simulationSeconds_ = 0;

    PairTracker pairs_;
    std::vector<PairChange> changes_;
};

} // namespace lv::detail
