#pragma once
// Synthesised sound files: content/sounds/<Name>.json, the asset kind "clip" (beside .wav files).
//
//   {"type": "tone", "pitch": "C5", "length": 0.2, "waveform": "triangle",
//    "envelope": {"attack": 0.005, "decay": 0.05, "sustain": 0.5, "release": 0.1}, "volume": 0.7}
//   {"type": "chime", "pitch": 1318.5, "length": 1.5,
//    "harmonics": [{"ratio": 1, "level": 1, "decay": 1.2}, {"ratio": 2.76, "level": 0.5, "decay": 0.5}]}
//   {"type": "noise", "colour": "pink", "length": 0.12, "band": [200, 1800], "seed": 7,
//    "envelope": {"attack": 0.002, "release": 0.1}}
//   {"type": "melody", "waveform": "sine",
//    "notes": [{"pitch": "C5", "length": 0.2}, {"pitch": "rest", "length": 0.1}, {"pitch": "G5", "length":
//    0.4}]}
//
// pitch: Hz or a note name (A4 = 440). waveform: sine (default), triangle, square, saw.
// harmonics: partials of the pitch, for tones, chimes and melodies; a chime without them rings
// like a small bell. envelope (seconds, sustain a level): each note of a melody has its own.
// band: noise is cut below the first and above the second frequency (0 leaves a side open).
// volume: the loudest sample, 0...1 (default 0.8). Lengths are in seconds, at most 60 in all.
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/audio/SoundDescription.h"
#include "platform/content/ContentFileReader.h"

namespace lv {

// Nullopt when the description has problems (all of them are in reader).
std::optional<SoundDescription> readSoundDescription(const nlohmann::json& body, ContentFileReader& reader);

} // namespace lv
