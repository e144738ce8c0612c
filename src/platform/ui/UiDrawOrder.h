#pragma once
// The order in which UI is drawn, and so which control a press reaches: canvases by sort order
// (equal orders in scene order), inside a canvas parents before their children and earlier
// siblings before later ones. What is drawn last is on top and is hit first. Only active objects
// take part: switching a panel's object off hides it and takes it out of hit testing.
#include <glm/vec2.hpp>
#include <vector>

namespace lv {

class Canvas;
class Component;
class Engine;
class SceneObject;

std::vector<Canvas*> canvasesInDrawOrder(const Engine& engine);
// Every active object of every active canvas, first drawn first. A canvas inside another canvas
// is drawn by its own sort order, not as part of its parent.
std::vector<SceneObject*> uiDrawOrder(const Engine& engine);

// The top-most object at a screen point that takes presses: an enabled Image or TextLabel that is
// a raycast target, or an enabled control (Button, Slider, VirtualJoystick). Null when none.
SceneObject* uiHitTest(const Engine& engine, glm::vec2 screenPoint);
// The control that handles a press on an object: the first enabled control on it or its nearest
// ancestor that has one (a button's label passes the press to its button).
Component* uiControlFor(SceneObject* hit);

} // namespace lv
