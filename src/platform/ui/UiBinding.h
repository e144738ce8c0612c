#pragma once
// What a button click or a slider change calls: a named operation of a component on a target
// object. In content:
//   {"target": "GameManager", "component": "GameSceneManager", "operation": "StartButton"}
// "component" is optional; without it the first component of the target that has the operation
// is called. The loader checks that the target exists (and has the named component); the control
// checks the operation when it begins, and a binding that still fails when clicked is a warning.
#include <string>

#include "platform/content/FieldTraitsFwd.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace lv {

class ComponentRegistry;
struct OperationInfo;

struct UiBinding {
    Handle<SceneObject> target;
    std::string targetPath; // as written, to name the target in messages once it is gone
    std::string component;
    std::string operation;
};

struct ResolvedBinding {
    Component* target = nullptr;
    const OperationInfo* operation = nullptr;
    std::string error; // why it cannot be called; empty when target and operation are set
};

ResolvedBinding resolveBinding(const UiBinding& binding, const ComponentRegistry& registry);

template <> struct FieldTraits<UiBinding> {
    static std::string kind() { return "binding"; }
    static void read(const nlohmann::json& j, UiBinding& v, ReadContext& ctx);
    static nlohmann::json write(const UiBinding& v);
};

} // namespace lv
