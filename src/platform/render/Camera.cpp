/*
 * Picks the camera that draws and converts between world space and the screen. worldToScreenPoint
 * goes through viewMatrix and projectionMatrix, while screenPointToRay works backwards straight
 * from the field of view and the object's rotation, so both paths clamp the field of view to the
 * same 1 to 179 degrees and have to change together.
 */
#include "platform/render/Camera.h"
#include "platform/content/Registry.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"

namespace lv {

void Camera::describe(TypeBuilder<Camera>& type) {
    type.LV_FIELD(fieldOfView).LV_FIELD(nearClip).LV_FIELD(farClip).LV_FIELD(depth).LV_FIELD(clearColour);
}

namespace {
float safeAspect(glm::vec2 size) {
    return size.y > 0 ? size.x / size.y : 1.0f;
}
} // namespace

Camera* Camera::main(Engine& engine) {
    for (SceneObject* o : engine.findAllWithTag("MainCamera"))
        for (Camera* c : o->getComponents<Camera>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Camera* Camera::current(Engine& engine) {
    Camera* best = nullptr;
    for (Camera* c : engine.findComponents<Camera>())
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

glm::mat4 Camera::viewMatrix() const {
    const SceneObject& o = object();
    // Built from rotation and position alone, so a zero or uneven object scale cannot spoil the
    // inverse.
    glm::mat4 placement = glm::mat4_cast(o.rotation());
    placement[3] = glm::vec4(o.position(), 1);
    return glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // Near stays above zero and far beyond near, or the projection would divide by zero: near 5
    // with far 5 gives far 5.005.
    const float nearZ = std::max(nearClip, 1e-4f);
    const float farZ = std::max(farClip, nearZ * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), aspect, nearZ, farZ);
}

ScreenRay Camera::screenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const {
    const float aspect = safeAspect(screenSize);
    const float halfHeight = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
    const glm::vec2 ndc =
        screenSize.x > 0 && screenSize.y > 0 ? pixel / screenSize * 2.0f - 1.0f : glm::vec2(0);
    // A point on the plane at depth 1: at 90 degrees on a square screen, the right edge (ndc.x =
    // 1) gives x = 1.
    const glm::vec3 local(ndc.x * halfHeight * aspect, ndc.y * halfHeight, 1);
    const SceneObject& o = object();
    const glm::vec3 direction = glm::normalize(o.rotation() * local);
    // The ray starts on the near plane, as a tap touches the glass rather than the eye.
    return {o.position() + direction * (nearClip / glm::dot(direction, o.forward())), direction};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = projectionMatrix(safeAspect(screenSize)) * view;
    // A point level with the eye has w = 0 and cannot be divided, so it gets the screen's centre.
    if (clip.w == 0) return {screenSize * 0.5f, view.z};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc * 0.5f + 0.5f) * screenSize, view.z};
}

} // namespace lv
