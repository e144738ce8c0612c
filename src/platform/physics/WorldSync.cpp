// Placements between the scene and Bullet. Before a step, what code placed since the last look
// goes in: the objects of every collider and body are watched, so the engine hands over only the
// objects that moved or changed layer, and scenery and bodies at rest cost nothing. After the
// step, only bodies that were awake come out. Fields edited since the last build (looked for
// only after a collider or body field was written a new value) send the record back to apply()
// for a rebuild.
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/WorldState.h"

namespace lv::detail {

namespace {
bool sameTransform(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-6f;
}
} // namespace

void WorldState::syncFromScene(float dt, bool forStep) {
    apply();
    // Records leave through removeCollider / removeBody, so a record found here is live.
    engine.takePlacementChanges(placed_);
    for (SceneObject* o : placed_)
        for (Component* component : o->components()) {
            if (auto* c = dynamic_cast<Collider*>(component); c && c->record_ && !c->record_->dirty)
                syncPlacement(*c->record_);
            else if (auto* rb = dynamic_cast<Rigidbody*>(component);
                     rb && rb->record_ && rb->record_->inWorld && !rb->record_->dirty)
                syncBody(*rb->record_);
        }
    // Fields are compared only after some field of that kind has changed (WatchedField counts it).
    if (seenBodyEdits_ != bodyFieldEdits) {
        seenBodyEdits_ = bodyFieldEdits;
        for (auto& b : bodies_)
            if (b->live && b->inWorld && !b->dirty && !(currentBuild(*b) == b->built)) markDirty(*b);
    }
    if (seenFieldEdits_ != colliderFieldEdits) {
        seenFieldEdits_ = colliderFieldEdits;
        for (auto& c : colliders_)
            if (c->live && !c->dirty) syncFields(*c);
    }
    apply();
    if (!forStep) return;
    stepAwake_.clear();
    movedByBullet_.clear();
    const uint64_t upcoming = steps_ + 1;
    // Bodies asleep since before the last step, with nowhere to go, are left as they are.
    std::swap(looking_, toLook_);
    toLook_.clear();
    for (BodyRecord* b : looking_) {
        if (!b->live || !b->inWorld) continue;
        btRigidBody& body = *b->body;
        if (b->moveTarget && !b->built.carried) {
            if (b->kinematic()) {
                btTransform t = b->motion.transform;
                t.setOrigin(toBt(*b->moveTarget));
                placeKinematic(*b, t);
            } else {
                // Borrow the velocity that lands exactly on the target after damping and gravity,
                // so that the solver still stops the body at whatever is in the way.
                b->savedVelocity = body.getLinearVelocity();
                const float keep = std::pow(1.0f - body.getLinearDamping(), dt);
                const btVector3 needed = (toBt(*b->moveTarget) - body.getWorldTransform().getOrigin()) / dt -
                                         body.getGravity() * dt;
                body.setLinearVelocity(needed / keep);
                body.activate(true);
                b->velocityBorrowed = true;
            }
        }
        b->awakeAtStepStart = body.isActive();
        if (b->awakeAtStepStart) {
            stepAwake_.push_back(b);
            b->listedStep = upcoming;
        }
        // A body's triggers sleep and wake with it.
        const int state = body.isActive() ? ACTIVE_TAG : ISLAND_SLEEPING;
        for (ColliderRecord* t : b->triggers)
            if (t->inWorld) t->object->forceActivationState(state);
    }
}

void WorldState::syncBody(BodyRecord& b) {
    const Rigidbody& rb = *b.rigidbody;
    const SceneObject& obj = rb.object();
    const uint64_t version = obj.placementVersion();
    const bool moved = version != b.seenPlacement;
    if ((moved && carrierOf(rb) != b.carrier) || !(currentBuild(b) == b.built)) {
        markDirty(b);
        return;
    }
    if (!moved) return;
    b.seenPlacement = version;
    const btTransform at = toBt(obj.position(), obj.rotation());
    if (b.kinematic())
        placeKinematic(b, at);
    else
        teleport(b, at);
}

void WorldState::syncPlacement(ColliderRecord& r) {
    const Collider& c = *r.collider;
    const SceneObject& obj = c.object();
    const uint64_t version = obj.placementVersion();
    const bool moved = version != r.seenPlacement;
    if (obj.layer() != r.built.layer ||
        (moved && (ownerOf(c) != r.owner || obj.lossyScale() != r.built.scale))) {
        markDirty(r);
        return;
    }
    if (!moved) return;
    r.seenPlacement = version;
    if (r.needsOwnObject()) {
        placeOwnObject(r);
        return;
    }
    // A solid of a body: only a move relative to the body matters.
    const SceneObject& bodyObject = r.owner->rigidbody->object();
    const btTransform relative =
        toBt(bodyObject.position(), bodyObject.rotation()).inverse() * colliderTransform(r);
    if (!sameTransform(relative, r.relative)) markDirty(*r.owner);
}

void WorldState::syncFields(ColliderRecord& r) {
    const Collider& c = *r.collider;
    const ColliderBuild& b = r.built;
    if (c.isTrigger == b.trigger && c.friction == b.friction && c.bounciness == b.bounciness &&
        c.shape() == b.shape)
        return;
    // A volume turned solid (or back) starts its pairs afresh.
    if (c.isTrigger != b.trigger) pairs_.forget(&r);
    markDirty(r);
}

void WorldState::placeOwnObject(ColliderRecord& r) {
    const btTransform t = colliderTransform(r);
    r.object->setWorldTransform(t);
    r.object->setInterpolationWorldTransform(t);
    if (!r.inWorld) return;
    world_->updateSingleAabb(r.object.get());
    if (!r.owner) {
        wakeForOneStep(r);
        wakeTouching(r.object.get());
    }
}

// Through the motion state, so that Bullet derives the velocity that pushes what it meets.
void WorldState::placeKinematic(BodyRecord& b, const btTransform& t) {
    b.motion.transform = t;
    b.body->setWorldTransform(t);
    world_->updateSingleAabb(b.body.get());
}

void WorldState::teleport(BodyRecord& b, const btTransform& t) {
    b.motion.transform = t;
    b.body->setWorldTransform(t);
    b.body->setInterpolationWorldTransform(t);
    wake(b);
    world_->updateSingleAabb(b.body.get());
}

void WorldState::afterSimulation() {
    const uint64_t step = ++steps_;
    anyFellAsleep_ = false;
    carriedScratch_.clear();
    // Bodies asleep through the whole step have nothing to write back or stamp: the ones to look
    // at were awake when it began or were woken in it (Bullet hands those their new placement).
    for (BodyRecord* b : movedByBullet_)
        if (b->listedStep != step) {
            b->listedStep = step;
            stepAwake_.push_back(b);
        }
    for (BodyRecord* b : stepAwake_) {
        if (!b->live || !b->inWorld) continue;
        lookAtNextStep(*b); // still awake, or its triggers are to fall asleep with it
        btRigidBody& body = *b->body;
        if (b->velocityBorrowed) {
            body.setLinearVelocity(b->savedVelocity);
            b->velocityBorrowed = false;
        }
        const bool targeted = b->moveTarget.has_value();
        b->moveTarget.reset();
        const bool active = body.isActive();
        markAwakeSides(*b, active, step);
        if (!b->alive()) continue;
        if (b->built.carried)
            carriedScratch_.push_back(b);
        else if (b->kinematic() ? targeted : active)
            writeBack(*b);
    }
    for (ColliderRecord* r : awakeForOneStep_)
        if (r->inWorld && r->object->isActive()) stampAwake(r->id, step);
    // Carriers have moved: carried bodies take their new places now rather than a step late,
    // and without the jump turning into a velocity.
    for (BodyRecord* b : carriedScratch_) {
        const SceneObject& obj = b->rigidbody->object();
        const btTransform at = toBt(obj.position(), obj.rotation());
        b->motion.transform = at;
        b->body->setWorldTransform(at);
        b->body->setInterpolationWorldTransform(at);
        world_->updateSingleAabb(b->body.get());
        afterBodyPlaced(*b);
    }
    // Nothing but the bodies' own moves above has placed anything since the step began (hooks
    // run later), and afterBodyPlaced has taken those in: the queue holds nothing new.
    engine.takePlacementChanges(placed_);
}

// Bullet read a body's records if it was awake at any point of the step; its triggers sleep and
// wake with it from the step's start.
void WorldState::markAwakeSides(BodyRecord& b, bool activeNow, uint64_t step) {
    if (b.awakeAtStepStart && !activeNow) anyFellAsleep_ = true;
    if (activeNow || b.awakeAtStepStart)
        for (ColliderRecord* s : b.solids)
            stampAwake(s->id, step);
    for (ColliderRecord* t : b.triggers)
        if (t->inWorld && t->object->isActive()) stampAwake(t->id, step);
}

void WorldState::sleepStaticsAgain() {
    for (ColliderRecord* r : awakeForOneStep_)
        if (r->live && r->inWorld && !r->owner) r->object->forceActivationState(ISLAND_SLEEPING);
    awakeForOneStep_.clear();
}

void WorldState::writeBack(BodyRecord& b) {
    const btTransform& t = b.kinematic() ? b.motion.transform : b.body->getWorldTransform();
    b.rigidbody->object().setPositionAndRotation(toGlm(t.getOrigin()), toGlm(t.getRotation()));
    afterBodyPlaced(b);
}

// The body's own move changed the placement of its object and of everything under it; only
// changes made by code from here on count as moves.
void WorldState::afterBodyPlaced(BodyRecord& b) {
    b.seenPlacement = b.rigidbody->object().placementVersion();
    for (ColliderRecord* s : b.solids)
        s->seenPlacement = s->collider->object().placementVersion();
    for (ColliderRecord* t : b.triggers) {
        placeOwnObject(*t);
        t->seenPlacement = t->collider->object().placementVersion();
    }
}

} // namespace lv::detail
