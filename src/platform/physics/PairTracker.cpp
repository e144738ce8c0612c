#include "platform/physics/PairTracker.h"

#include <algorithm>

namespace lv::detail {

void PairTracker::add(ColliderRecord* a, uint32_t idA, ColliderRecord* b, uint32_t idB, bool touching,
                      bool trigger) {
    if (idA > idB) {
        std::swap(a, b);
        std::swap(idA, idB);
    }
    current_.push_back({(uint64_t(idA) << 32) | idB, a, b, touching, trigger});
}

void PairTracker::finish(std::vector<PairChange>& out, FrozenTest frozen) {
    std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    // Merge duplicate records of one pair: any real touch counts.
    size_t n = 0;
    for (size_t i = 0; i < current_.size(); ++i) {
        if (n > 0 && current_[n - 1].key == current_[i].key)
            current_[n - 1].touching = current_[n - 1].touching || current_[i].touching;
        else
            current_[n++] = current_[i];
    }
    current_.resize(n);

    kept_.clear();
    auto ended = [&](const Pair& p) {
        out.push_back({p.trigger ? PairEvent::TriggerExit : PairEvent::ContactEnd, p.first, p.second});
    };
    size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
        if (j == previous_.size() || (i < current_.size() && current_[i].key < previous_[j].key)) {
            const Pair& p = current_[i++];
            if (!p.touching) continue; // near but not yet touching
            out.push_back({p.trigger ? PairEvent::TriggerEnter : PairEvent::ContactBegin, p.first, p.second});
            kept_.push_back(p);
        } else if (i == current_.size() || previous_[j].key < current_[i].key) {
            const Pair& p = previous_[j++];
            if (frozen(*p.first) && frozen(*p.second)) {
                if (p.trigger) out.push_back({PairEvent::TriggerStay, p.first, p.second});
                kept_.push_back(p);
            } else {
                ended(p);
            }
        } else {
            const Pair& p = current_[i++];
            ++j;
            if (p.trigger) out.push_back({PairEvent::TriggerStay, p.first, p.second});
            kept_.push_back(p);
        }
    }
    std::swap(previous_, kept_);
    current_.clear();
}

void PairTracker::forget(const ColliderRecord* side) {
    std::erase_if(previous_, [&](const Pair& p) { return p.first == side || p.second == side; });
}

} // namespace lv::detail
