/*
 * Adds a small random turn each frame, scaled by frame time so that the pace does not depend on
 * frame rate.
 */
#include "companion/FairySphere.h"
#include "platform/content/Registry.h"

#include "platform/core/Engine.h"
#include "platform/core/Euler.h"

namespace lv {

void FairySphere::describe(TypeBuilder<FairySphere>& type) {
    type.LV_FIELD(rotateSpeed);
}

void FairySphere::onFrame() {
    Random& random = engine().random();
    rotateSpeed = float(random.range(10, 30));
    const float a = random.range(1.0f, 2.0f);
    const float b = random.range(1.0f, 2.0f);
    const float c = random.range(1.0f, 2.0f);
    // Speed 20, weight 1.5 and a 0.02 s frame give 0.6 degrees about that axis.
    const glm::vec3 turn = glm::vec3(a, b, c) * rotateSpeed * float(engine().time().frameTime());
    object().setLocalRotation(object().localRotation() * quatFromEuler(turn));
}

} // namespace lv
