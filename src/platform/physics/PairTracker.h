#pragma once
// Turns the touching pairs Bullet reports at each step into enter / stay / exit and begin / end
// events by comparing them with the pairs of the step before.
//
// A pair is keyed by (smaller collider id, larger collider id), so the events of a step come out
// in the same order on every run whatever order Bullet found the pairs in. A new pair needs a
// real touch (a contact point at distance 0 or less); once begun it lasts while Bullet keeps any
// contact record for it, so a body resting on a surface does not flicker between end and begin.
//
// Bullet leaves the records of two sleeping sides untouched, so the world does not read them
// again: such a pair carries on as it was (a sleeping crate in a volume keeps staying).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lv::detail {

struct ColliderRecord;

enum class PairEvent : uint8_t { TriggerEnter, TriggerStay, TriggerExit, ContactBegin, ContactEnd };

struct PairChange {
    PairEvent event;
    ColliderRecord* first; // the side with the smaller id
    ColliderRecord* second;
};

class PairTracker {
public:
    // One contact record of this step; the same pair may come several times (compound children,
    // several records per pair). trigger: whether either side is a trigger.
    void add(ColliderRecord* a, uint32_t idA, ColliderRecord* b, uint32_t idB, bool touching, bool trigger);
    // Ends the step: appends its events to out in key order and keeps the pairs that go on.
    // frozen(side) tells whether Bullet left that side's records alone during the step; a pair
    // of two frozen sides is not among this step's records and carries on unchanged.
    using FrozenTest = bool (*)(const ColliderRecord& side);
    void finish(std::vector<PairChange>& out, FrozenTest frozen);
    // Drops every pair of a collider without any event (it was disabled or destroyed).
    void forget(const ColliderRecord* side);
    size_t pairCount() const { return previous_.size(); }

private:
    struct Pair {
        uint64_t key;
        ColliderRecord* first;
        ColliderRecord* second;
        bool touching;
        bool trigger;
    };
    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    std::vector<Pair> kept_;
};

} // namespace lv::detail
