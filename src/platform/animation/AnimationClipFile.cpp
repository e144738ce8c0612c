/*
 * Turns the JSON of a clip into an AnimationClip and checks it on the way. loadAnimationClip gets
 * the body from the reader and hands it to readAnimationClip, which reads the duration first
 * because key and event times are checked against it, then passes each track and event to its own
 * helper. Problems gather in the shared ContentFileReader; a faulty key or event is dropped while
 * reading goes on, so one run can report several. The reader is asked once more at the end, so a
 * partly read clip is not handed out.
 */
#include "platform/animation/AnimationClipFile.h"

#include <algorithm>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/content/FieldTraits.h"
#include "platform/content/JsonFile.h"

namespace lv {

namespace {

using Need = ContentFileReader::Need;
// Both limits are themselves allowed. At the lower one a looping clip already makes five passes in
// a frame of 0.05 s.
constexpr float kShortestClip = 0.01f;
constexpr float kLongestClip = 3600;

// Leaves out as it was when no name matches. Case counts, so "Position" is refused.
bool readProperty(const std::string& name, AnimatedProperty& out) {
    static const std::pair<const char*, AnimatedProperty> names[] = {{"position", AnimatedProperty::Position},
                                                                     {"rotation", AnimatedProperty::Rotation},
                                                                     {"scale", AnimatedProperty::Scale},
                                                                     {"colour", AnimatedProperty::Colour}};
    for (const auto& [n, p] : names)
        if (name == n) {
            out = p;
            return true;
        }
    return false;
}

// A time within the clip, checked against the clip's duration.
bool readTime(const nlohmann::json& object, const std::string& path, float duration, float& out,
              ContentFileReader& reader) {
    if (!reader.member(object, path, "time", out, Need::Required)) return false;
    // Both ends count as inside: with a duration of 1.2, a time of 1.2 passes and 1.3 is refused.
    if (out < 0 || out > duration) {
        reader.problem(jsonPointerAppend(path, "time"), "time " + std::to_string(out) +
                                                            " lies outside the clip (0 to " +
                                                            std::to_string(duration) + " s)");
        return false;
    }
    return true;
}

void readKey(const nlohmann::json& j, const std::string& path, AnimationTrack& track, float duration,
             ContentFileReader& reader) {
    if (!reader.object(j, path, {"time", "value"})) return;
    AnimationKey key;
    if (!readTime(j, path, duration, key.time, reader)) return;
    // The comparison is with the last key that was accepted. Equal times pass, so keys at 0, 0.5,
    // 0.5 are fine while 0, 0.5, 0.4 is a problem.
    if (!track.keys.empty() && key.time < track.keys.back().time) {
        reader.problem(jsonPointerAppend(path, "time"), "keys must be in time order");
        return;
    }
    // A colour is read as a whole vec4; the other properties are read as three numbers and get 0
    // in w.
    if (track.property == AnimatedProperty::Colour) {
        if (!reader.member(j, path, "value", key.value, Need::Required)) return;
    } else {
        glm::vec3 v(0);
        if (!reader.member(j, path, "value", v, Need::Required)) return;
        key.value = glm::vec4(v, 0);
    }
    track.keys.push_back(key);
}

void readTrack(const nlohmann::json& j, const std::string& path, AnimationClip& clip,
               ContentFileReader& reader) {
    if (!reader.object(j, path, {"path", "property", "interpolation", "keys"})) return;
    AnimationTrack track;
    reader.member(j, path, "path", track.path, Need::Optional);
    std::string property;
    if (reader.member(j, path, "property", property, Need::Required) &&
        !readProperty(property, track.property)) {
        reader.problem(jsonPointerAppend(path, "property"),
                       "'" + property + "' is not one of position, rotation, scale, colour");
        return;
    }
    std::string interpolation = "linear";
    if (reader.member(j, path, "interpolation", interpolation, Need::Optional) && interpolation != "linear" &&
        interpolation != "step")
        reader.problem(jsonPointerAppend(path, "interpolation"), "expected linear or step");
    track.step = interpolation == "step";
    // There is one track for each pair of path and property: "Model/Arm" may have both a position
    // and a rotation track, but not two rotation tracks.
    if (clip.track(track.path, track.property)) {
        reader.problem(path, "a second " + property + " track for '" + track.path + "'");
        return;
    }
    const bool keysRead = reader.list(j, path, "keys", Need::Required,
                                      [&](const nlohmann::json& k, const std::string& keyPath) {
                                          readKey(k, keyPath, track, clip.duration, reader);
                                      });
    // Skipped when the list call fails, so that an unreadable list is not also reported as an
    // empty one.
    if (keysRead && track.keys.empty())
        reader.problem(jsonPointerAppend(path, "keys"), "a track needs at least one key");
    // The track is kept even after a problem with its keys, so a later track for the same path and
    // property is still found to be a second one. The final check on the reader discards the clip
    // in that case.
    clip.tracks.push_back(std::move(track));
}

void readEvent(const nlohmann::json& j, const std::string& path, AnimationClip& clip,
               ContentFileReader& reader) {
    if (!reader.object(j, path, {"time", "operation"})) return;
    AnimationEvent event;
    if (!readTime(j, path, clip.duration, event.time, reader)) return;
    if (!reader.member(j, path, "operation", event.operation, Need::Required)) return;
    if (event.operation.empty())
        return reader.problem(jsonPointerAppend(path, "operation"), "empty operation name");
    clip.events.push_back(std::move(event));
}

} // namespace

std::shared_ptr<const AnimationClip> readAnimationClip(const nlohmann::json& body,
                                                       ContentFileReader& reader) {
    auto clip = std::make_shared<AnimationClip>();
    // The clip is named after its file: Walk.json gives "Walk".
    clip->name = std::filesystem::path(reader.file()).stem().string();
    if (!reader.object(body, "", {"duration", "loop", "tracks", "events"})) return nullptr;
    // Without a usable duration no key or event time can be checked, so reading ends here or at
    // the range test below.
    if (!reader.member(body, "", "duration", clip->duration, Need::Required)) return nullptr;
    // Very short loops would run thousands of passes (and their events) in a single frame.
    if (clip->duration < kShortestClip || clip->duration > kLongestClip) {
        reader.problem("/duration", "a clip lasts from 0.01 s to an hour");
        return nullptr;
    }
    reader.member(body, "", "loop", clip->loop, Need::Optional);
    reader.list(body, "", "tracks", Need::Optional,
                [&](const nlohmann::json& t, const std::string& path) { readTrack(t, path, *clip, reader); });
    reader.list(body, "", "events", Need::Optional,
                [&](const nlohmann::json& e, const std::string& path) { readEvent(e, path, *clip, reader); });
    // Unlike keys, events may stand in any order in the file. The stable sort leaves events with
    // equal times in file order, so two events at 0.4 keep the order they were written in.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (!reader.ok()) return nullptr;
    return clip;
}

std::shared_ptr<const AnimationClip> loadAnimationClip(const std::filesystem::path& file,
                                                       ContentFileReader& reader) {
    auto body = reader.load(file);
    return body ? readAnimationClip(*body, reader) : nullptr;
}

} // namespace lv
