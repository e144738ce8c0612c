#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderWireframe.h"
#include "platform/physics/WorldState.h"

namespace lv {

namespace {
const glm::vec4 kStaticColour{0.3f, 0.9f, 0.3f, 1.0f};
const glm::vec4 kTriggerColour{1.0f, 0.8f, 0.2f, 1.0f};
const glm::vec4 kMovingColour{0.2f, 0.8f, 1.0f, 1.0f};
const glm::vec4 kKinematicColour{0.4f, 0.4f, 1.0f, 1.0f};
const glm::vec4 kSleepingColour{0.5f, 0.5f, 0.5f, 1.0f};
} // namespace

// Picks up components that were enabled before this service existed; a body enabled later joins
// through its own onEnable.
PhysicsWorld::PhysicsWorld(Engine& engine) : state_(std::make_unique<detail::WorldState>(engine, *this)) {
    engine.forEachActive([&](SceneObject& o) {
        for (Component* c : o.components()) {
            if (!c->created() || !c->isActiveAndEnabled()) continue;
            if (auto* collider = dynamic_cast<Collider*>(c)) addCollider(*collider);
            if (auto* body = dynamic_cast<Rigidbody*>(c)) addBody(*body);
        }
        return true;
    });
}

// Defaulted here because unique_ptr needs the complete WorldState to delete it, and the header
// only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::beginFrame() {
    // Recorded rays last one frame; without this the debug view would pile them up.
    state_->debugRays.clear();
    state_->markQueriesStale();
}

void PhysicsWorld::physicsStep(double dt) {
    state_->step(float(dt));
}

void PhysicsWorld::afterSceneLoad() {
    state_->requestNewWorld();
}

glm::vec3 PhysicsWorld::gravity() const {
    return state_->gravity;
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
    state_->gravity = g;
    state_->bullet().setGravity(detail::toBt(g));
    // Bullet hands the new gravity only to bodies that are awake; rebuilding reaches them all.
    for (const auto& b : state_->bodies())
        if (b->live) state_->markDirty(*b);
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (!layerBit(a) || !layerBit(b)) {
        state_->engine.log().warning("physics: no layer pair " + std::to_string(a) + ", " +
                                     std::to_string(b) + " (layers are 0-31)");
        return;
    }
    // Setting a pair to what it already is costs no refiltering.
    if (state_->matrix.collides(a, b) == collide) return;
    state_->matrix.set(a, b, collide);
    // Bullet asks the overlap filter when a pair is made, so pairs that already overlap would keep
    // the old answer without this.
    state_->refilterAll();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return state_->matrix.collides(a, b);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask) {
    state_->prepareQuery(false);
    auto hits = state_->castRay(origin, direction, maxDistance, layerMask, false);
    // With all set to false, castRay keeps at most one hit, the nearest, so the front is the
    // answer.
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, uint32_t layerMask) {
    state_->prepareQuery(false);
    return state_->castRay(origin, direction, maxDistance, layerMask, true);
}

void PhysicsWorld::syncTransforms() {
    // Forcing skips the stale check, so moves made after the frame's first query are seen as well.
    state_->prepareQuery(true);
}

void PhysicsWorld::setDebugView(bool on) {
    state_->debugView = on;
    // Drops the rays already recorded, so they do not reappear if the view is turned on again
    // within the frame.
    if (!on) state_->debugRays.clear();
}

bool PhysicsWorld::debugView() const {
    return state_->debugView;
}

std::vector<DebugLine> PhysicsWorld::debugLines() const {
    std::vector<DebugLine> out;
    for (const auto& r : state_->colliders()) {
        if (!r->alive()) continue;
        const Collider& c = *r->collider;
        const SceneObject& obj = c.object();
        glm::vec4 colour = kStaticColour;
        // The trigger colour wins over the body colours, so a trigger on a moving body still shows
        // as a trigger.
        if (c.isTrigger)
            colour = kTriggerColour;
        else if (r->owner && r->owner->body)
            colour = r->owner->kinematic()        ? kKinematicColour
                     : r->owner->body->isActive() ? kMovingColour
                                                  : kSleepingColour;
        // The outline is placed from the object's current transform, not Bullet's, so after a move
        // by code it can be ahead of the simulated shape until the next sync.
        appendWireframe(c.shape().scaled(obj.lossyScale()), obj.position(), obj.rotation(), colour, out);
    }
    out.insert(out.end(), state_->debugRays.begin(), state_->debugRays.end());
    return out;
}

void PhysicsWorld::addCollider(Collider& collider) {
    state_->addCollider(collider);
}
void PhysicsWorld::removeCollider(Collider& collider) {
    state_->removeCollider(collider);
}
void PhysicsWorld::addBody(Rigidbody& body) {
    state_->addBody(body);
}
void PhysicsWorld::removeBody(Rigidbody& body) {
    state_->removeBody(body);
}

} // namespace lv

namespace lv::detail {

void WorldState::step(float dt) {
    lastStep_ = dt;
    syncFromScene(dt, true);
    listingMoves_ = true;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = timingSimulation_ ? Clock::now() : Clock::time_point{};
    world_->stepSimulation(dt, 0);
    if (timingSimulation_) simulationSeconds_ += std::chrono::duration<double>(Clock::now() - start).count();
    listingMoves_ = false;
    afterSimulation();
    collectPairs();
    sleepStaticsAgain();
    dispatchEvents();
    queriesStale_ = true;
}

void WorldState::prepareQuery(bool force) {
    // While dispatching_ is set nothing is synced, even when forced, and the stale mark stays for
    // a later query.
    if (dispatching_ || (!queriesStale_ && !force)) return;
    syncFromScene(lastStep_, false);
    queriesStale_ = false;
}

} // namespace lv::detail
