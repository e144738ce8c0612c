/*
 * Turns a clip's keys into values, passed events and root motion. Play time may run beyond the
 * clip's length: clipTime() clamps or wraps it into the time that sample() expects, while
 * forEachEventPassed() and rootMotion() take a span of play time and split it into passes when the
 * clip loops. Keys must be sorted by time, because sample() uses a binary search.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Euler.h"

namespace lv {

glm::vec4 AnimationTrack::sample(float clipTime) const {
    if (keys.empty()) return glm::vec4(0);
    if (clipTime <= keys.front().time) return keys.front().value;
    if (clipTime >= keys.back().time) return keys.back().value;
    // Finds the first key later than clipTime, so b.time is greater than a.time and the division
    // below is never by zero. With keys at 0, 1 and 3, time 2 lies between 1 and 3 and gives f =
    // 0.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), clipTime,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& a = *(next - 1);
    if (step) return a.value;
    const AnimationKey& b = *next;
    const float f = (clipTime - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

float AnimationClip::clipTime(double playTime) const {
    if (playTime <= 0) return 0;
    if (!loop) return float(std::min<double>(playTime, duration));
    return float(std::fmod(playTime, double(duration)));
}

// The span includes from but not to, so an event on the border of two adjoining spans fires once.
void AnimationClip::forEachEventPassed(double from, double to,
                                       const std::function<void(const AnimationEvent&)>& fn) const {
    if (to <= from || events.empty()) return;
    if (!loop) {
        if (from >= duration) return;
        // Reaching the end lets an event exactly at duration fire, which e.time < to would refuse
        // when to equals duration. The check on from stops it firing again.
        const bool reachesEnd = to >= duration;
        for (const AnimationEvent& e : events)
            if (e.time >= from && (e.time < to || reachesEnd)) fn(e);
        return;
    }
    const double d = duration;
    // With d = 2, the span 3.5 to 4.5 visits the passes starting at 2 and 4; an event at 0.25
    // falls at 2.25, outside, and at 4.25, where it fires.
    for (double pass = std::floor(from / d);; ++pass) {
        const double start = pass * d;
        if (start >= to) break;
        for (const AnimationEvent& e : events) {
            const double t = start + e.time;
            if (t >= from && t < to) fn(e);
        }
    }
}

RootMotion AnimationClip::rootMotion(double from, double to) const {
    RootMotion total;
    const AnimationTrack* position = track("", AnimatedProperty::Position);
    const AnimationTrack* rotation = track("", AnimatedProperty::Rotation);
    if ((!position && !rotation) || to <= from) return total;
    // Each piece of motion is taken in the clip's own frame where the piece starts, so a clip that
    // turns and walks carries the object along its curve, whichever way the object faces.
    auto piece = [&](float a, float b) {
        const glm::vec3 pa = position ? glm::vec3(position->sample(a)) : glm::vec3(0);
        const glm::vec3 pb = position ? glm::vec3(position->sample(b)) : glm::vec3(0);
        const glm::quat ra = rotation ? quatFromEuler(glm::vec3(rotation->sample(a))) : glm::quat(1, 0, 0, 0);
        const glm::quat rb = rotation ? quatFromEuler(glm::vec3(rotation->sample(b))) : glm::quat(1, 0, 0, 0);
        const glm::quat back = glm::inverse(ra);
        // Position comes first because it needs the rotation from before this piece; swapped, the
        // step would be bent by its own turn.
        total.position += total.rotation * (back * (pb - pa));
        total.rotation = glm::normalize(total.rotation * (back * rb));
    };
    if (!loop) {
        piece(clipTime(from), clipTime(to));
        return total;
    }
    const double d = duration;
    for (double pass = std::floor(from / d);; ++pass) {
        const double start = pass * d;
        if (start >= to) break;
        // With d = 2, the span 1.5 to 2.5 becomes the pieces 1.5 to 2 and 0 to 0.5. The end 2 is
        // passed as it is, since clipTime() would wrap it to 0.
        const double a = std::max(from, start) - start;
        const double b = std::min(to, start + d) - start;
        if (b > a) piece(float(a), float(b));
    }
    return total;
}

const AnimationTrack* AnimationClip::track(const std::string& path, AnimatedProperty property) const {
    for (const AnimationTrack& t : tracks)
        if (t.path == path && t.property == property) return &t;
    return nullptr;
}

} // namespace lv
