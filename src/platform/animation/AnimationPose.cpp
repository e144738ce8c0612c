/*
 * Collects one value for each pair of object and property, mixing later values over earlier ones,
 * then writes the results to the objects. The caller clears the pose, adds the values in blend
 * order and applies it.
 */
#include "platform/animation/AnimationPose.h"

#include "platform/animation/ColourTarget.h"
#include "platform/core/Component.h"
#include "platform/core/Euler.h"
#include "platform/core/SceneObject.h"

namespace lv {

void AnimationPose::add(SceneObject* target, AnimatedProperty property, const glm::vec4& value,
                        float weight) {
    const glm::quat rotation =
        property == AnimatedProperty::Rotation ? quatFromEuler(glm::vec3(value)) : glm::quat(1, 0, 0, 0);
    // The first value of a pair is stored whole, whatever its weight; the weight counts from the
    // second on. Position x 0 followed by x 2 at weight 0.25 gives 0.5.
    for (Value& v : values_)
        if (v.target == target && v.property == property) {
            v.value = glm::mix(v.value, value, weight);
            // Rotations mix as quaternions, because mixing the euler angles of two states could
            // swing through unrelated directions.
            v.rotation = glm::slerp(v.rotation, rotation, weight);
            return;
        }
    values_.push_back({target, property, value, rotation});
}

void AnimationPose::apply() const {
    for (const Value& v : values_) {
        switch (v.property) {
        case AnimatedProperty::Position:
            v.target->setLocalPosition(glm::vec3(v.value));
            break;
        case AnimatedProperty::Rotation:
            v.target->setLocalRotation(v.rotation);
            break;
        case AnimatedProperty::Scale:
            v.target->setLocalScale(glm::vec3(v.value));
            break;
        case AnimatedProperty::Colour:
            for (Component* c : v.target->getComponents<Component>())
                if (auto* t = dynamic_cast<ColourTarget*>(c)) t->setAnimatedColour(v.value);
            break;
        }
    }
}

} // namespace lv
