#pragma once
// Turns the touching pairs Bullet reports at each step into enter / stay / exit and begin / end
// events by comparing them with the pairs that went on before.
//
// A pair is keyed by (smaller collider id, larger collider id), so the events of a step come out
// in the same order on every run whatever order Bullet found the pairs in. A new pair needs a
// real touch (a contact point at distance 0 or less); once begun it lasts while Bullet keeps any
// contact record for it, so a body resting on a surface does not flicker between end and begin.
//
// Bullet leaves the records of two sleeping sides untouched, so the world reads only the records
// with an awake side: a pair of two sleeping sides carries on as it was (a sleeping crate in a
// volume keeps staying). The pairs are kept from step to step in key order and only what the
// step changed is written, so sleeping pairs cost a glance each and stays nobody listens for are
// not made at all.
#include <algorithm>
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
    // For a stay: which sides took stays when the step's events were made.
    bool firstListens = true;
    bool secondListens = true;
};

class PairTracker {
public:
    // One contact record of this step; the same pair may come several times (compound children,
    // several records per pair). trigger: whether either side is a trigger.
    void add(ColliderRecord* a, uint32_t idA, ColliderRecord* b, uint32_t idB, bool touching, bool trigger);
    // Ends the step: appends its events to out in key order and keeps the pairs that go on.
    // awake(id) tells whether Bullet read the records of the collider with that id during the
    // step (a pair with an awake side that is not among this step's records has ended);
    // listens(side) whether anything on that side takes stays. What listens is kept with each
    // pair and asked again only when relisten is set (something that takes stays came or went).
    template <class Awake, class Listens>
    void finish(std::vector<PairChange>& out, Awake awake, Listens listens, bool relisten);
    // Drops every pair of a collider without any event (it was disabled or destroyed).
    void forget(const ColliderRecord* side);
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        uint64_t key;
        ColliderRecord* first;
        ColliderRecord* second;
        bool touching;
        bool trigger;
        bool firstListens = false; // for trigger pairs: the sides that take stays
        bool secondListens = false;
    };
    // Sorts this step's records by key and merges the duplicates of one pair.
    void sortCurrent();
    std::vector<Pair> current_;  // this step's records
    std::vector<Pair> pairs_;    // the pairs going on, in key order
    std::vector<Pair> inserted_; // pairs begun this step, in key order
};

template <class Awake, class Listens>
void PairTracker::finish(std::vector<PairChange>& out, Awake awake, Listens listens, bool relisten) {
    sortCurrent();
    inserted_.clear();
    const auto ask = [&](Pair& p) {
        p.firstListens = listens(*p.first);
        p.secondListens = listens(*p.second);
    };
    const auto stay = [&](Pair& p) {
        if (!p.trigger) return;
        if (relisten) ask(p);
        if (p.firstListens || p.secondListens)
            out.push_back({PairEvent::TriggerStay, p.first, p.second, p.firstListens, p.secondListens});
    };
    // Kept pairs are compacted in place: when nothing ended, nothing moves.
    size_t keep = 0, i = 0, j = 0;
    const size_t had = pairs_.size();
    while (i < current_.size() || j < had) {
        if (j == had || (i < current_.size() && current_[i].key < pairs_[j].key)) {
            Pair& p = current_[i++];
            if (!p.touching) continue; // near but not yet touching
            out.push_back({p.trigger ? PairEvent::TriggerEnter : PairEvent::ContactBegin, p.first, p.second});
            if (p.trigger) ask(p);
            inserted_.push_back(p);
            continue;
        }
        Pair& p = pairs_[j];
        if (i < current_.size() && current_[i].key == p.key) {
            ++i;
            stay(p);
        } else if (awake(uint32_t(p.key >> 32)) || awake(uint32_t(p.key))) {
            out.push_back({p.trigger ? PairEvent::TriggerExit : PairEvent::ContactEnd, p.first, p.second});
            ++j;
            continue;
        } else {
            stay(p);
        }
        if (keep != j) pairs_[keep] = p;
        ++keep;
        ++j;
    }
    pairs_.resize(keep);
    if (!inserted_.empty()) {
        pairs_.insert(pairs_.end(), inserted_.begin(), inserted_.end());
        std::inplace_merge(pairs_.begin(), pairs_.end() - std::ptrdiff_t(inserted_.size()), pairs_.end(),
                           [](const Pair& x, const Pair& y) { return x.key < y.key; });
    }
    current_.clear();
}

} // namespace lv::detail
