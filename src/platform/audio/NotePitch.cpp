/*
 * Turns a letter, an optional # or b and one octave digit into a semitone number, and that into
 * Hz.
 */
#include "platform/audio/NotePitch.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace lv {

std::optional<float> noteFrequency(std::string_view name) {
    // Semitones above C, because octave numbers change at C.
    static const int semitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2) return std::nullopt;
    const char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = semitoneOfLetter[letter - 'A'];
    size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    int octave = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data() + at, end, octave);
    if (ec != std::errc() || ptr != end || at == name.size() || octave < 0 || octave > 9) return std::nullopt;
    // Bb4 is 12 x 5 + 10 = 70, one semitone above A4, so about 466.2 Hz.
    const int midi = 12 * (octave + 1) + semitone; // C4 is 60, A4 is 69
    return float(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

} // namespace lv
