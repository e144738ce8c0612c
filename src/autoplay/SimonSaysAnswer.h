#pragma once
// What a player watching the Simon-Says room remembers: each effect as it appeared, on a tile or
// on the stand, with the note it rang; and the answer that memory gives.
#include <string>
#include <vector>

namespace lv::autoplay {

struct Sighting {
    int tile; // -1: the stand
    std::string note;
    double at = 0; // when it appeared (seconds on the run's clock)
};

// The tile whose effect rang the note the stand repeated last; -1 when there is none yet.
int tileOfRepeatedNote(const std::vector<Sighting>& seen);

} // namespace lv::autoplay
