// The step's trigger and contact events: read Bullet's contact records into pairs, then call
// the hooks. Hooks may destroy or switch off anything, so both sides are checked again after
// every call, and nothing in Bullet changes until the next apply().
#include "platform/physics/Collider.h"
#include "platform/physics/WorldState.h"

namespace lv::detail {

namespace {
struct HookInfo {
    void (Component::*hook)(Collider&);
    const char* name;
};

HookInfo hookFor(PairEvent e) {
    switch (e) {
    case PairEvent::TriggerEnter:
        return {&Component::onTriggerEnter, "onTriggerEnter"};
    case PairEvent::TriggerStay:
        return {&Component::onTriggerStay, "onTriggerStay"};
    case PairEvent::TriggerExit:
        return {&Component::onTriggerExit, "onTriggerExit"};
    case PairEvent::ContactBegin:
        return {&Component::onContactBegin, "onContactBegin"};
    case PairEvent::ContactEnd:
        break;
    }
    return {&Component::onContactEnd, "onContactEnd"};
}

// Compound children report the child's index; other shapes report -1.
int childIndex(int partId, int index) {
    return partId == -1 ? index : -1;
}
} // namespace

bool awakeThroughStep(const btCollisionObject& object) {
    if (object.isActive()) return true;
    const auto* owner = static_cast<const BulletOwner*>(object.getUserPointer());
    return owner && !owner->collider && owner->body && owner->body->awakeAtStepStart;
}

bool WorldState::listensForStays(const ColliderRecord& r) {
    if (r.watched->hasTriggerStayListener()) return true;
    return r.owner && r.owner->watched != r.watched && r.owner->watched->hasTriggerStayListener();
}

void WorldState::collectPairs() {
    const auto& predictive = world_->predictiveManifolds();
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue; // the boxes overlap, the shapes do not
        // Unless a body fell asleep in this step, awake through it means awake now.
        if (anyFellAsleep_ ? !awakeThroughStep(*m->getBody0()) && !awakeThroughStep(*m->getBody1())
                           : !m->getBody0()->isActive() && !m->getBody1()->isActive())
            continue;
        if (predictive.size() > 0 && predictive.findLinearSearch(m) < predictive.size()) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        ColliderRecord* a = colliderOf(m->getBody0(), childIndex(first.m_partId0, first.m_index0));
        ColliderRecord* b = colliderOf(m->getBody1(), childIndex(first.m_partId1, first.m_index1));
        if (!a || !b || !a->alive() || !b->alive() || (!a->owner && !b->owner)) continue;
        bool touching = false;
        for (int k = 0; k < points && !touching; ++k)
            touching = m->getContactPoint(k).getDistance() <= 0;
        pairs_.add(a, a->id, b, b->id, touching, a->built.trigger || b->built.trigger);
    }
    const uint64_t step = steps_;
    const uint64_t* stamps = awakeById_.data();
    const size_t stamped = awakeById_.size();
    // Who listens changes only with components that take stays or with colliders' bodies.
    const bool relisten = ownersChanged_ || seenStayListeners_ != stayListenerChanges;
    ownersChanged_ = false;
    seenStayListeners_ = stayListenerChanges;
    pairs_.finish(
        changes_, [=](uint32_t id) { return id < stamped && stamps[id] == step; },
        [](const ColliderRecord& r) { return listensForStays(r); }, relisten);
}

void WorldState::dispatchEvents() {
    if (changes_.empty()) return;
    dispatching_ = true;
    for (const PairChange& change : changes_) {
        // A stay skips a side that took none when the events were made, unless something that
        // takes stays has come since (a hook may add one).
        const bool asked = seenStayListeners_ == stayListenerChanges;
        const bool toFirst = !asked || change.firstListens;
        const bool toSecond = !asked || change.secondListens;
        if (toFirst) {
            if (!change.first->alive() || !change.second->alive()) continue;
            deliver(change.event, *change.first, *change.second, asked);
        }
        if (toSecond) {
            if (!change.first->alive() || !change.second->alive()) continue;
            deliver(change.event, *change.second, *change.first, asked);
        }
    }
    dispatching_ = false;
    changes_.clear();
}

void WorldState::deliver(PairEvent event, ColliderRecord& self, ColliderRecord& other, bool asked) {
    // Objects are freed only at the end of the frame, so the pointers hold through the hooks;
    // what a hook switches off or destroys shows in the records.
    if (event == PairEvent::TriggerStay && !asked && !listensForStays(self)) return;
    const HookInfo h = hookFor(event);
    SceneObject& own = *self.watched; // the collider's object, without reading the collider
    engine.sendCollisionHook(own, h.hook, *other.collider, h.name);
    BodyRecord* body = self.owner;
    if (!body || !self.alive() || !other.alive() || !body->alive()) return;
    SceneObject& bodyObject = body->rigidbody->object();
    if (&bodyObject != &own) engine.sendCollisionHook(bodyObject, h.hook, *other.collider, h.name);
}

} // namespace lv::detail
