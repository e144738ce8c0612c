// Joining and leaving, and building the Bullet objects of colliders and bodies. Everything that
// adds to or removes from the Bullet world happens here, inside apply().
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/WorldState.h"

namespace lv::detail {

namespace {
constexpr float kMinMass = 0.001f;

btVector3 angularFactor(RotationLock lock) {
    switch (lock) {
    case RotationLock::YawOnly:
        return {1, 0, 1};
    case RotationLock::All:
        return {0, 0, 0};
    case RotationLock::None:
        break;
    }
    return {1, 1, 1};
}

// Bullet keeps (1 - d)^dt of the velocity per step; drag promises 1 / (1 + drag * dt).
float dampingFor(float drag, float dt) {
    if (!(drag > 0) || !(dt > 0)) return 0;
    return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 0.99f);
}

bool nearIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-10f && std::abs(t.getRotation().getW()) > 1.0f - 1e-6f;
}

// Bullet's default pools hold 4,096 contact manifolds and as many collision algorithms, all laid
// out (some 3 MB touched) when the world is made: a good part of a scene's start. Our scenes keep
// a few hundred contacts at most, and past its pools Bullet takes memory from the heap.
std::unique_ptr<btDefaultCollisionConfiguration> makeCollisionConfiguration() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return std::make_unique<btDefaultCollisionConfiguration>(info);
}

template <class R> void insertById(std::vector<R*>& list, R* r) {
    list.insert(std::lower_bound(list.begin(), list.end(), r, [](R* x, R* y) { return x->id < y->id; }), r);
}
} // namespace

WorldState::WorldState(Engine& e, PhysicsWorld& facade)
    : engine(e), facade_(facade), config_(makeCollisionConfiguration()), filter_(matrix) {
    createBulletWorld();
}

WorldState::~WorldState() {
    // Components are normally gone first; any still here must not reach back.
    for (auto& r : colliders_)
        if (r->collider) {
            r->watched->watchPlacement(false);
            r->collider->record_ = nullptr;
            r->collider->world_ = nullptr;
        }
    for (auto& r : bodies_)
        if (r->rigidbody) {
            r->watched->watchPlacement(false);
            r->rigidbody->record_ = nullptr;
            r->rigidbody->world_ = nullptr;
        }
    for (auto& r : colliders_)
        removeOwnObject(*r);
    for (auto& r : bodies_)
        takeOut(*r);
    world_.reset();
}

void WorldState::createBulletWorld() {
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(toBt(gravity));
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    world_->getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Sleeping and static objects keep their boxes; whatever moves them calls updateSingleAabb.
    world_->setForceUpdateAllAabbs(false);
}

void WorldState::replaceBulletWorld() {
    newWorldPending_ = false;
    for (auto& r : colliders_)
        removeOwnObject(*r);
    for (auto& r : bodies_)
        takeOut(*r);
    awakeForOneStep_.clear();
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    createBulletWorld();
    refilterAll();
}

void WorldState::refilterAll() {
    for (auto& r : colliders_)
        if (r->live) markDirty(*r);
    for (auto& r : bodies_)
        if (r->live) markDirty(*r);
}

// --- Joining and leaving (any time, also inside hooks: records only, Bullet waits for apply).

void WorldState::addCollider(Collider& c) {
    if (c.record_) return;
    if (c.id_ == 0) c.id_ = nextId_++;
    auto r = std::make_unique<ColliderRecord>();
    r->collider = &c;
    r->life = c.lifetime();
    r->id = c.id_;
    r->watched = &c.object();
    r->watched->watchPlacement(true);
    c.record_ = r.get();
    c.world_ = &facade_;
    markDirty(*r);
    colliders_.push_back(std::move(r));
    queriesStale_ = true;
}

void WorldState::removeCollider(Collider& c) {
    ColliderRecord* r = c.record_;
    if (!r) return;
    c.record_ = nullptr;
    c.world_ = nullptr;
    r->collider = nullptr;
    r->live = false;
    r->watched->watchPlacement(false);
    pairs_.forget(r); // silently: no exit for what was switched off or destroyed
    collidersLeaving_ = true;
    queriesStale_ = true;
}

void WorldState::addBody(Rigidbody& b) {
    if (b.record_) return;
    auto r = std::make_unique<BodyRecord>();
    r->rigidbody = &b;
    r->life = b.lifetime();
    r->order = nextId_++;
    r->watched = &b.object();
    r->watched->watchPlacement(true);
    r->motion.record = r.get();
    r->motion.moved = &movedByBullet_;
    r->motion.listing = &listingMoves_;
    b.record_ = r.get();
    b.world_ = &facade_;
    markDirty(*r);
    bodies_.push_back(std::move(r));
    ownershipDirty_ = true;
    queriesStale_ = true;
}

void WorldState::removeBody(Rigidbody& b) {
    BodyRecord* r = b.record_;
    if (!r) return;
    b.record_ = nullptr;
    b.world_ = nullptr;
    r->rigidbody = nullptr;
    r->live = false;
    r->watched->watchPlacement(false);
    bodiesLeaving_ = true;
    ownershipDirty_ = true;
    queriesStale_ = true;
}

void WorldState::markDirty(ColliderRecord& r) {
    if (r.dirty) return;
    r.dirty = true;
    dirtyColliders_.push_back(&r);
}

void WorldState::markDirty(BodyRecord& r) {
    if (r.dirty) return;
    r.dirty = true;
    dirtyBodies_.push_back(&r);
}

// --- apply

void WorldState::apply() {
    if (dispatching_) return;
    if (newWorldPending_) replaceBulletWorld();
    if (bodiesLeaving_) dropLeavingBodies();
    if (collidersLeaving_) dropLeavingColliders();
    if (ownershipDirty_) refreshOwnership();
    if (!dirtyColliders_.empty() || !dirtyBodies_.empty()) buildDirty();
}

void WorldState::dropLeavingBodies() {
    bodiesLeaving_ = false;
    std::erase_if(dirtyBodies_, [](BodyRecord* r) { return !r->live; });
    std::erase_if(toLook_, [](BodyRecord* r) { return !r->live; });
    for (auto& b : bodies_) {
        if (b->live) continue;
        takeOut(*b);
        // Its colliders become static or join another body; until rebuilt they must not
        // point at the freed record (the pair filter reads it).
        for (auto* list : {&b->solids, &b->triggers})
            for (ColliderRecord* s : *list) {
                removeOwnObject(*s);
                ownersChanged_ = true;
                s->owner = nullptr;
                s->binding.body = nullptr;
                if (s->live) markDirty(*s);
            }
        for (auto& other : bodies_)
            if (other->carrier == b.get()) {
                other->carrier = nullptr;
                if (other->live) markDirty(*other);
            }
    }
    std::erase_if(bodies_, [](const auto& r) { return !r->live; });
}

void WorldState::dropLeavingColliders() {
    collidersLeaving_ = false;
    std::erase_if(dirtyColliders_, [](ColliderRecord* r) { return !r->live; });
    std::erase_if(awakeForOneStep_, [](ColliderRecord* r) { return !r->live; });
    for (auto& c : colliders_) {
        if (c->live) continue;
        if (c->inWorld) wakeTouching(c->object.get());
        removeOwnObject(*c);
        detachFromOwner(*c);
    }
    std::erase_if(colliders_, [](const auto& r) { return !r->live; });
}

void WorldState::refreshOwnership() {
    ownershipDirty_ = false;
    for (auto& c : colliders_)
        if (c->alive() && ownerOf(*c->collider) != c->owner) markDirty(*c);
    for (auto& b : bodies_)
        if (b->alive() && carrierOf(*b->rigidbody) != b->carrier) markDirty(*b);
}

void WorldState::buildDirty() {
    while (!dirtyColliders_.empty() || !dirtyBodies_.empty()) {
        std::vector<ColliderRecord*> cs;
        std::swap(cs, dirtyColliders_);
        std::sort(cs.begin(), cs.end(), [](ColliderRecord* a, ColliderRecord* b) { return a->id < b->id; });
        for (ColliderRecord* r : cs) {
            r->dirty = false;
            if (r->alive()) buildCollider(*r);
        }
        std::vector<BodyRecord*> bs;
        std::swap(bs, dirtyBodies_);
        std::sort(bs.begin(), bs.end(), [](BodyRecord* a, BodyRecord* b) { return a->order < b->order; });
        for (BodyRecord* r : bs) {
            r->dirty = false;
            if (r->alive()) buildBody(*r);
        }
    }
}

// --- Colliders

void WorldState::detachFromOwner(ColliderRecord& r) {
    BodyRecord* o = r.owner;
    if (!o) return;
    if (auto it = std::find(o->solids.begin(), o->solids.end(), &r); it != o->solids.end()) {
        takeOut(*o); // its shape refers to this collider's
        o->solids.erase(it);
        if (o->live) markDirty(*o);
    }
    std::erase(o->triggers, &r);
    ownersChanged_ = true;
    r.owner = nullptr;
    r.binding.body = nullptr;
}

void WorldState::attachToOwner(ColliderRecord& r) {
    BodyRecord* o = r.owner;
    if (!o) return;
    if (r.built.trigger) {
        insertById(o->triggers, &r);
    } else {
        takeOut(*o);
        insertById(o->solids, &r);
        markDirty(*o);
    }
}

void WorldState::buildCollider(ColliderRecord& r) {
    Collider& c = *r.collider;
    const SceneObject& obj = c.object();
    detachFromOwner(r);
    // A body asleep on scenery that shrinks or turns into a volume must notice it is gone.
    if (r.inWorld && !r.owner) wakeTouching(r.object.get());
    removeOwnObject(r);
    r.built = currentBuild(c, obj.lossyScale());
    warnAboutValues(c);
    r.simulated = simulatedShape(r.built.shape.scaled(r.built.scale));
    r.shape = makeBulletShape(r.simulated);
    r.owner = ownerOf(c);
    ownersChanged_ = true;
    attachToOwner(r);
    if (r.needsOwnObject())
        addOwnObject(r);
    else
        r.object.reset();
    r.seenPlacement = obj.placementVersion();
}

void WorldState::addOwnObject(ColliderRecord& r) {
    if (!r.object) r.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.shape.get());
    int flags = r.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (r.built.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setFriction(r.built.friction);
    o.setRestitution(r.built.bounciness);
    const btTransform t = colliderTransform(r);
    o.setWorldTransform(t);
    o.setInterpolationWorldTransform(t);
    r.binding = {&r, r.owner, r.built.layer};
    o.setUserPointer(&r.binding);
    world_->addCollisionObject(&o, int(layerBit(r.built.layer)), int(kAllLayers));
    r.inWorld = true;
    wakeForOneStep(r);
}

void WorldState::removeOwnObject(ColliderRecord& r) {
    if (!r.inWorld) return;
    world_->removeCollisionObject(r.object.get());
    r.inWorld = false;
}

// A static object sleeps so that Bullet skips it against sleeping bodies; after it appears or
// moves it stays awake for one step, or a body asleep where it now is would never meet it.
void WorldState::wakeForOneStep(ColliderRecord& r) {
    if (!r.object) return;
    r.object->forceActivationState(ACTIVE_TAG);
    if (!r.owner)
        awakeForOneStep_.push_back(&r);
    else
        lookAtNextStep(*r.owner); // a body's volume sleeps and wakes with it from the next step
}

void WorldState::wakeTouching(const btCollisionObject* object) {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == object   ? m->getBody1()
                                         : m->getBody1() == object ? m->getBody0()
                                                                   : nullptr;
        if (!other) continue; // a record between two other objects
        const auto* owner = static_cast<const BulletOwner*>(other->getUserPointer());
        if (owner && !owner->collider && owner->body && !owner->body->body->isStaticOrKinematicObject())
            wake(*owner->body);
    }
}

void WorldState::warnAboutValues(const Collider& c) const {
    const ColliderShape s = c.shape();
    const bool bad = s.kind == ColliderShape::Kind::Box
                         ? (s.size.x <= 0 || s.size.y <= 0 || s.size.z <= 0)
                         : (!(s.radius > 0) || (s.kind == ColliderShape::Kind::Capsule && s.height < 0));
    if (bad)
        engine.log().warning(c.object().path() + " (" + c.typeName() +
                             "): sizes must be above 0; using their absolute values");
}

// --- Bodies

void WorldState::takeOut(BodyRecord& r) {
    if (!r.inWorld) return;
    world_->removeRigidBody(r.body.get());
    r.inWorld = false;
}

void WorldState::buildBody(BodyRecord& b) {
    Rigidbody& rb = *b.rigidbody;
    const SceneObject& obj = rb.object();
    takeOut(b);
    b.carrier = carrierOf(rb);
    const BodyBuild next = currentBuild(b);
    const bool wasCarried = b.everBuilt && b.built.carried;
    const bool kinematic = next.kinematic || next.carried;
    if (!kinematic && !(next.mass > 0))
        engine.log().warning(obj.path() + " (" + rb.typeName() + "): mass must be above 0; using " +
                             std::to_string(kMinMass));

    const btTransform at = toBt(obj.position(), obj.rotation());
    btCollisionShape* shape = &emptyShape_;
    b.compound.reset();
    if (!b.solids.empty()) {
        const btTransform toLocal = at.inverse();
        for (ColliderRecord* s : b.solids) {
            s->relative = toLocal * colliderTransform(*s);
            s->seenPlacement = s->collider->object().placementVersion();
        }
        if (b.solids.size() == 1 && nearIdentity(b.solids[0]->relative)) {
            b.solids[0]->relative = btTransform::getIdentity();
            shape = b.solids[0]->shape.get();
        } else {
            b.compound = std::make_unique<btCompoundShape>(true, int(b.solids.size()));
            for (ColliderRecord* s : b.solids)
                b.compound->addChildShape(s->relative, s->shape.get());
            shape = b.compound.get();
        }
    }

    const float mass = kinematic ? 0.0f : std::max(next.mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (b.solids.empty())
            inertia = btVector3(mass, mass, mass);
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    btVector3 linear = toBt(b.pendingVelocity);
    btVector3 angular = toBt(b.pendingAngular);
    if (b.body) {
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
    }
    if (kinematic || wasCarried) linear = angular = btVector3(0, 0, 0);

    b.motion.transform = at;
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, &b.motion, shape, inertia);
        b.body = std::make_unique<btRigidBody>(info);
    } else {
        b.body->setCollisionShape(shape);
        b.body->setMassProps(mass, inertia);
    }
    btRigidBody& body = *b.body;
    // setMassProps marks a massless body static; a kinematic one must not be, or Bullet stops
    // reading its motion state.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    if (next.gravity && !kinematic) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(toBt(gravity));
    } else {
        // Without the flag a later change of the world's gravity would switch it back on.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    body.setAngularFactor(angularFactor(next.lock));
    // Bullet's gyroscopic term adds spin that the angular factor does not filter; a locked axis
    // would drift with it.
    if (next.lock == RotationLock::None)
        body.setFlags(body.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    else
        body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    body.setDamping(dampingFor(next.drag, lastStep_), dampingFor(next.angularDrag, lastStep_));
    if (!b.solids.empty()) {
        body.setFriction(b.solids.front()->built.friction);
        body.setRestitution(b.solids.front()->built.bounciness);
    }
    // Continuous collision, so that a fast move (movePosition across a room) cannot tunnel
    // through a thin wall in one step.
    if (!kinematic && !b.solids.empty()) {
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        const float inner = std::min({half.x(), half.y(), half.z()});
        // The swept sphere sits inside the shape; where the sweep stops, the shape is embedded
        // by the difference, which the solver then pushes out.
        body.setCcdMotionThreshold(0.5f * inner);
        body.setCcdSweptSphereRadius(0.8f * inner);
    } else {
        body.setCcdMotionThreshold(0);
    }
    body.setWorldTransform(at);
    body.setInterpolationWorldTransform(at);
    body.setLinearVelocity(linear);
    body.setAngularVelocity(angular * body.getAngularFactor());
    if (kinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    b.binding = {nullptr, &b, next.layer};
    body.setUserPointer(&b.binding);
    uint32_t group = 0;
    for (ColliderRecord* s : b.solids)
        group |= layerBit(s->built.layer);
    if (!group) group = layerBit(next.layer);
    world_->addRigidBody(&body, int(group), int(kAllLayers));
    b.inWorld = true;
    lookAtNextStep(b);
    if (!kinematic && (b.pendingForce.x != 0 || b.pendingForce.y != 0 || b.pendingForce.z != 0))
        body.applyCentralForce(toBt(b.pendingForce));
    b.pendingForce = b.pendingVelocity = b.pendingAngular = glm::vec3(0);
    b.built = next;
    b.everBuilt = true;
    b.seenPlacement = obj.placementVersion();
    // Its triggers pair by its carrier chain: file them again.
    for (ColliderRecord* t : b.triggers) {
        removeOwnObject(*t);
        addOwnObject(*t);
        t->seenPlacement = t->collider->object().placementVersion();
    }
}

} // namespace lv::detail
