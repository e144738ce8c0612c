#pragma once
// The shared random generator (xoshiro256**). Seeded once per run, so a headless run with the
// same seed draws the same numbers on every machine; the mapping to ranges is our own, not the
// standard library's, whose distributions differ between implementations.
#include <cstdint>

namespace lv {

class Random {
public:
    explicit Random(uint64_t seed = 0) { reseed(seed); }
    void reseed(uint64_t seed);

    uint64_t next();
    // An integer in [min, max); returns min when the range is empty.
    int range(int min, int max);
    // A float in [min, max], both ends included.
    float range(float min, float max);
    // A float in [0, 1].
    float value();

private:
    uint64_t s_[4];
};

} // namespace lv
