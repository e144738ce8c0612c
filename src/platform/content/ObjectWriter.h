#pragma once
// Writes a live object tree back to content JSON (the shape ObjectBuilder reads), so that a live
// object can be copied like a template. References to objects inside the tree become paths
// relative to its root; references to anything else become scene paths ("/Canvas/Pause").
#include <nlohmann/json.hpp>

namespace lv {

class ComponentRegistry;
class SceneObject;

nlohmann::json writeObjectTree(const SceneObject& root, const ComponentRegistry& registry);

} // namespace lv
