/*
 * Turns the JSON of a described sound into a SoundDescription, or into nothing once a problem was
 * reported. The type is read first, because it decides which other fields are read; the envelope
 * and the volume, common to all kinds, come last. The helpers write straight into the description
 * and report to the shared reader, so most of their results are ignored and r.ok() at the end
 * decides. A field the file leaves out keeps the default already in the description.
 */
#include "platform/audio/SoundDescriptionFile.h"

#include "platform/audio/NotePitch.h"
#include "platform/content/FieldTraits.h"

namespace lv {

namespace {

using Need = ContentFileReader::Need;
// In seconds; it bounds a single length or envelope time as well as the sum of a melody's notes.
constexpr float kLongestSound = 60;

// Matches the text against a table of names, case included. A missing key counts as success and
// leaves out alone, so a caller that needs the key has to check for it first. An unknown name is
// reported with the choices, as in "'sin' is not one of sine, triangle, square, saw".
template <class E>
bool readName(const nlohmann::json& j, const std::string& path, const char* key,
              std::initializer_list<std::pair<const char*, E>> names, E& out, ContentFileReader& r) {
    std::string name;
    if (!j.contains(key)) return true;
    if (!r.member(j, path, key, name, Need::Required)) return false;
    std::string all;
    for (const auto& [n, value] : names) {
        if (name == n) {
            out = value;
            return true;
        }
        all += (all.empty() ? "" : ", ") + std::string(n);
    }
    r.problem(jsonPointerAppend(path, key), "'" + name + "' is not one of " + all);
    return false;
}

// A number of seconds or a level within [min, max].
bool readBounded(const nlohmann::json& j, const std::string& path, const char* key, float min, float max,
                 float& out, Need need, ContentFileReader& r) {
    if (!r.member(j, path, key, out, need)) return false;
    // Only a value from the file is checked, not a default. After a failure out still holds the
    // value that was out of range, so it must not be used.
    if (j.contains(key) && (out < min || out > max)) {
        r.problem(jsonPointerAppend(path, key),
                  "expected a value from " + std::to_string(min) + " to " + std::to_string(max));
        return false;
    }
    return true;
}

// Hz, a note name, or (in a melody) "rest".
bool readPitch(const nlohmann::json& j, const std::string& path, bool restAllowed, float& out,
               ContentFileReader& r) {
    auto it = j.find("pitch");
    if (it == j.end()) {
        r.problem(path, "missing \"pitch\"");
        return false;
    }
    const std::string at = jsonPointerAppend(path, "pitch");
    if (it->is_string()) {
        const std::string name = it->get<std::string>();
        if (restAllowed && name == "rest") {
            out = 0;
            return true;
        }
        // Names skip the range check below because they cannot leave it: the lowest, Cb0, is about
        // 15.4 Hz and the highest, B#9, about 16744 Hz.
        if (auto f = noteFrequency(name)) {
            out = *f;
            return true;
        }
        r.problem(at, "'" + name + "' is not a note name such as \"C5\", \"F#3\" or \"Bb4\"" +
                          (restAllowed ? " (or \"rest\")" : ""));
        return false;
    }
    if (!r.value(*it, at, out)) return false;
    // Both ends are excluded: 0 is how a rest is stored, and half the sample rate is the limit of
    // what the samples can carry.
    if (out <= 0 || out >= AudioClip::kSampleRate / 2) {
        r.problem(at, "a pitch lies between 0 and 22050 Hz");
        return false;
    }
    return true;
}

// Each field is optional and replaces only its own value, so e must hold the defaults of the
// sound's kind before this is called.
void readEnvelope(const nlohmann::json& body, Envelope& e, ContentFileReader& r) {
    auto it = body.find("envelope");
    if (it == body.end()) return;
    const std::string path = "/envelope";
    if (!r.object(*it, path, {"attack", "decay", "sustain", "release"})) return;
    readBounded(*it, path, "attack", 0, kLongestSound, e.attack, Need::Optional, r);
    readBounded(*it, path, "decay", 0, kLongestSound, e.decay, Need::Optional, r);
    readBounded(*it, path, "sustain", 0, 1, e.sustain, Need::Optional, r);
    readBounded(*it, path, "release", 0, kLongestSound, e.release, Need::Optional, r);
}

void readPitched(const nlohmann::json& body, SoundDescription& s, ContentFileReader& r) {
    readName<Waveform>(body, "", "waveform",
                       {{"sine", Waveform::Sine},
                        {"triangle", Waveform::Triangle},
                        {"square", Waveform::Square},
                        {"saw", Waveform::Saw}},
                       s.waveform, r);
    if (body.contains("harmonics")) {
        // The description starts with one plain partial; without clearing it, the file's harmonics
        // would be added to it instead of replacing it.
        s.partials.clear();
        r.list(body, "", "harmonics", Need::Required, [&](const nlohmann::json& j, const std::string& path) {
            if (!r.object(j, path, {"ratio", "level", "decay"})) return;
            Partial p;
            readBounded(j, path, "ratio", 0.01f, 64, p.ratio, Need::Required, r);
            readBounded(j, path, "level", 0, 1, p.level, Need::Optional, r);
            readBounded(j, path, "decay", 0, kLongestSound, p.decay, Need::Optional, r);
            s.partials.push_back(p);
        });
        // An empty list is reported only when nothing else went wrong, so entries already refused
        // do not cause a second message.
        if (s.partials.empty() && r.ok()) r.problem("/harmonics", "a sound needs at least one partial");
    } else if (s.kind == SoundDescription::Kind::Chime) {
        s.partials = SoundDescription::bellPartials();
    }
}

} // namespace

std::optional<SoundDescription> readSoundDescription(const nlohmann::json& body, ContentFileReader& r) {
    using Kind = SoundDescription::Kind;
    SoundDescription s;
    if (!body.is_object()) {
        r.problem("/", "expected an object, got " + detail::jsonTypeName(body));
        return std::nullopt;
    }
    // Checked here because readName accepts a missing key, which would quietly make the sound a
    // tone.
    if (!body.contains("type")) {
        r.problem("/", "missing \"type\" (tone, chime, noise or melody)");
        return std::nullopt;
    }
    if (!readName<Kind>(
            body, "", "type",
            {{"tone", Kind::Tone}, {"chime", Kind::Chime}, {"noise", Kind::Noise}, {"melody", Kind::Melody}},
            s.kind, r))
        return std::nullopt;
    switch (s.kind) {
    case Kind::Tone:
    case Kind::Chime:
        r.object(body, "", {"type", "pitch", "length", "waveform", "harmonics", "envelope", "volume"});
        readPitch(body, "", false, s.frequency, r);
        readBounded(body, "", "length", 0.001f, kLongestSound, s.length, Need::Required, r);
        readPitched(body, s, r);
        // A chime's own default: quick attack, long release. It has to be set before readEnvelope
        // below, which lays the file's fields over it.
        if (s.kind == Kind::Chime) s.envelope = {0.002f, 0, 1, 0.3f};
        break;
    case Kind::Noise:
        r.object(body, "", {"type", "colour", "length", "band", "seed", "envelope", "volume"});
        readName<NoiseColour>(body, "", "colour",
                              {{"white", NoiseColour::White}, {"pink", NoiseColour::Pink}}, s.colour, r);
        readBounded(body, "", "length", 0.001f, kLongestSound, s.length, Need::Required, r);
        if (body.contains("band")) {
            glm::vec2 band(0);
            if (r.member(body, "", "band", band, Need::Required)) {
                // The order of the two is checked only when high is set: [200, 0] passes with the
                // upper side open and [0, 800] with the lower, while [800, 200] is refused.
                if (band.x < 0 || band.y < 0 || (band.y > 0 && band.x >= band.y) || band.y >= 22050)
                    r.problem("/band",
                              "expected [low, high] with 0 <= low < high < 22050 (0 leaves a side open)");
                s.lowCut = band.x;
                s.highCut = band.y;
            }
        }
        if (body.contains("seed")) {
            int seed = 0;
            if (r.member(body, "", "seed", seed, Need::Required) && seed < 0)
                r.problem("/seed", "a seed is 0 or more");
            // A negative seed would wrap to a huge number here, but the problem just reported
            // discards the description.
            s.seed = uint64_t(seed);
        }
        break;
    case Kind::Melody: {
        r.object(body, "", {"type", "notes", "waveform", "harmonics", "envelope", "volume"});
        readPitched(body, s, r);
        float total = 0;
        const bool read =
            r.list(body, "", "notes", Need::Required, [&](const nlohmann::json& j, const std::string& path) {
                if (!r.object(j, path, {"pitch", "length"})) return;
                MelodyNote note;
                if (readPitch(j, path, true, note.frequency, r) &&
                    readBounded(j, path, "length", 0.001f, kLongestSound, note.length, Need::Required, r))
                    s.notes.push_back(note);
                // Rests count too: 130 notes of 0.5 s make 65 s and are refused, though each is
                // short enough by itself.
                total += note.length;
            });
        if (read && s.notes.empty() && r.ok()) r.problem("/notes", "a melody needs at least one note");
        if (total > kLongestSound) r.problem("/notes", "the notes last longer than 60 s");
        break;
    }
    }
    readEnvelope(body, s.envelope, r);
    readBounded(body, "", "volume", 0, 1, s.volume, Need::Optional, r);
    // Reading carries on past a bad field, so one pass can report several problems before the
    // sound is refused here.
    if (!r.ok()) return std::nullopt;
    return s;
}

} // namespace lv
