/*
 * Each frame turns the object by lookAt, then takes the pitch out again.
 */
#include "player/Billboard.h"
#include "platform/content/Registry.h"

#include "platform/render/Camera.h"

namespace lv {

void Billboard::describe(TypeBuilder<Billboard>&) {}

void Billboard::onFrame() {
    Camera* camera = Camera::main(engine());
    if (!camera) return;
    object().lookAt(camera->object().position(), {0, -1, 0});
    const glm::vec3 e = object().eulerAngles();
    // Yaw and roll stay as lookAt left them.
    object().setEulerAngles({0, e.y, e.z});
}

} // namespace lv
