#pragma once
// One animation clip: key frames on the animated object and its named descendants, events that
// call an operation of the object's components, and the root curves that root motion uses.
//
// Play time is the clip time before wrapping: it keeps growing while the clip plays, so a
// looping clip of 1 s is in its third pass at play time 2.5 and a clip that does not loop holds
// its last pose from play time = duration on.
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace lv {

enum class AnimatedProperty { Position, Rotation, Scale, Colour };

struct AnimationKey {
    float time = 0;
    // Position and scale in xyz, rotation as euler degrees in xyz, colour as rgba.
    glm::vec4 value{0};
};

struct AnimationTrack {
    std::string path; // "" is the animated object itself, "Model/Arm" a descendant
    AnimatedProperty property = AnimatedProperty::Position;
    bool step = false;              // hold each key until the next instead of blending
    std::vector<AnimationKey> keys; // at least one, in time order

    // Euler angles blend as numbers, so keys 0 and 360 make a full turn.
    glm::vec4 sample(float clipTime) const;
    bool isRoot() const {
        return path.empty() &&
               (property == AnimatedProperty::Position || property == AnimatedProperty::Rotation);
    }
};

struct AnimationEvent {
    float time = 0;
    std::string operation;
};

// Motion of the root between two play times, in the clip's frame at the first of them.
struct RootMotion {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // in time order

    float clipTime(double playTime) const;
    // Events whose time is passed going from play time `from` to `to` (from < to), in order, once
    // for each pass: [from, to) in every pass, and the last instant too when a clip that does not
    // loop reaches its end.
    void forEachEventPassed(double from, double to,
                            const std::function<void(const AnimationEvent&)>& fn) const;
    RootMotion rootMotion(double from, double to) const;
    const AnimationTrack* track(const std::string& path, AnimatedProperty property) const;
};

} // namespace lv
