#pragma once
// A camera looks along its object's forward axis (+Z) with +Y up. Several cameras may be active at
// once: the one with the highest depth draws and answers screen rays, so a finale can switch on its
// closing camera and take over without switching the main camera off.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class Engine;

// A ray from the camera through a screen point, in world space; direction has unit length.
struct ScreenRay {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
    glm::vec3 pointAt(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
    LV_COMPONENT(Camera)
    float fieldOfView = 60; // vertical, degrees
    float nearClip = 0.3f;  // metres
    float farClip = 1000;   // metres
    float depth = 0;        // the active camera with the highest depth draws
    glm::vec4 clearColour{0.19f, 0.3f, 0.47f, 1};

    // The active, enabled camera on an object tagged "MainCamera" (null when none).
    static Camera* main(Engine& engine);
    // The active, enabled camera with the highest depth; the first in scene order wins a tie.
    static Camera* current(Engine& engine);

    // World to camera space: +X right, +Y up, +Z forward (scale of the object ignored).
    glm::mat4 viewMatrix() const;
    // Camera space to OpenGL clip space for a screen of that aspect (width / height).
    glm::mat4 projectionMatrix(float aspect) const;

    // pixel has y measured from the bottom edge; screenSize in pixels.
    ScreenRay screenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const;
    // x, y in pixels from the bottom-left corner; z is the distance along the forward axis
    // (negative behind the camera, where x and y mean nothing).
    glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
};

} // namespace lv
