/*
 * One pass finds the newest stand sighting, a second the first tile with its note, so order
 * matters.
 */
#include "autoplay/SimonSaysAnswer.h"

namespace lv::autoplay {

int tileOfRepeatedNote(const std::vector<Sighting>& seen) {
    const Sighting* last = nullptr;
    for (const Sighting& s : seen)
        if (s.tile < 0) last = &s;
    if (!last) return -1;
    for (const Sighting& s : seen)
        if (s.tile >= 0 && s.note == last->note) return s.tile;
    return -1;
}

} // namespace lv::autoplay
