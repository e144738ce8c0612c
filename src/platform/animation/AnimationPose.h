#pragma once
// The values one frame of animation puts on objects. While a cross-fade runs, the state being
// left is added first and the state being entered mixes over it by its weight; a property that
// only one of them animates takes that state's value. Colours go to every ColourTarget on the
// animated object.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace lv {

class SceneObject;

class AnimationPose {
public:
    void clear() { values_.clear(); }
    void add(SceneObject* target, AnimatedProperty property, const glm::vec4& value, float weight);
    void apply() const;

private:
    struct Value {
        SceneObject* target;
        AnimatedProperty property;
        glm::vec4 value;    // position, scale, colour
        glm::quat rotation; // rotation
    };
    std::vector<Value> values_;
};

} // namespace lv
