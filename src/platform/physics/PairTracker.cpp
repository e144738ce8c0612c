/*
 * Collects a step's contact records under order-free keys, then sorts and merges them so that
 * finish can walk them in step with the kept pairs. Both lists must be in key order for that walk.
 */
#include "platform/physics/PairTracker.h"

namespace lv::detail {

void PairTracker::add(ColliderRecord* a, uint32_t idA, ColliderRecord* b, uint32_t idB, bool touching,
                      bool trigger) {
    if (idA > idB) {
        std::swap(a, b);
        std::swap(idA, idB);
    }
    // The smaller id fills the high half: ids 7 and 3 give (3 << 32) | 7 either way round.
    current_.push_back({(uint64_t(idA) << 32) | idB, a, b, touching, trigger});
}

void PairTracker::sortCurrent() {
    std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    // Any real touch among a pair's records counts.
    size_t n = 0;
    for (size_t i = 0; i < current_.size(); ++i) {
        // Sorting has put equal keys side by side, and n does not pass i, so no unread record is
        // overwritten.
        if (n > 0 && current_[n - 1].key == current_[i].key)
            current_[n - 1].touching = current_[n - 1].touching || current_[i].touching;
        else
            current_[n++] = current_[i];
    }
    current_.resize(n);
}

void PairTracker::forget(const ColliderRecord* side) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.first == side || p.second == side; });
}

} // namespace lv::detail
