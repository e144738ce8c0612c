#pragma once
// What the player's components read of the input services. Each reads as nothing when its
// service is missing (a scene run without input), so a bare engine never moves the player.
#include <glm/vec2.hpp>
#include <string_view>

#include "platform/input/Input.h"

namespace lv {

class Engine;

const Input* inputOf(const Engine& engine);
// Both axes of the named virtual joystick; zero when no active joystick has that name.
glm::vec2 joystickAxes(const Engine& engine, std::string_view name);
bool uiHasSelection(const Engine& engine);
bool keyPressedThisFrame(const Engine& engine, std::string_view key);
float inputAxis(const Engine& engine, std::string_view name);

// Times the current run of touches for the tap readers: from the first frame in which any finger
// is down until the first frame in which none is. While fingers are down, duration grows by the
// frame time and first becomes a copy of the first touch; when that touch ends and its device
// timed it, duration becomes the time it was down. Returns whether any finger is down.
bool timeTouches(const Engine& engine, double& duration, Touch& first);

} // namespace lv
