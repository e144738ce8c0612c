/*
 * Links a UI event to a named operation on a scene object's component. Reading checks the JSON and
 * stores the names at once, but leaves the object to a deferred step that fills in the target
 * handle. resolveBinding then searches that object's components for the operation, and writing
 * turns the binding back into JSON.
 */
#include "platform/ui/UiBinding.h"

#include "platform/content/Registry.h"

namespace lv {

namespace {
std::string targetName(const UiBinding& b) {
    return b.targetPath.empty() ? std::string("(no target)") : "'" + b.targetPath + "'";
}
} // namespace

ResolvedBinding resolveBinding(const UiBinding& binding, const ComponentRegistry& registry) {
    ResolvedBinding r;
    SceneObject* target = binding.target.get();
    if (!target) {
        r.error = "target " + targetName(binding) + " is missing";
        return r;
    }
    bool typeFound = false;
    for (Component* c : target->components()) {
        // With no component name, every component is a candidate and the first that has the
        // operation is taken. A component of the right type without the operation does not end the
        // search, since a later one may have it.
        if (!binding.component.empty() && c->typeName() != binding.component) continue;
        typeFound = true;
        if (const OperationInfo* op = registry.operation(*c, binding.operation)) {
            r.target = c;
            r.operation = op;
            return r;
        }
    }
    // typeFound separates a missing component from a component that lacks the operation.
    if (!binding.component.empty() && !typeFound)
        r.error = "target " + targetName(binding) + " has no '" + binding.component + "' component";
    else
        r.error = "target " + targetName(binding) + " has no operation '" + binding.operation + "'" +
                  (binding.component.empty() ? "" : " on its '" + binding.component + "'");
    return r;
}

void FieldTraits<UiBinding>::read(const nlohmann::json& j, UiBinding& v, ReadContext& ctx) {
    if (!j.is_object())
        return ctx.error("expected a binding {\"target\", \"component\", \"operation\"}, got " +
                         detail::jsonTypeName(j));
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "component" && key != "operation")
            return ctx.error("unknown binding field '" + key + "'");
    // Returns whether reading may go on. A missing or null optional field leaves out as it was,
    // but an empty string is an error even there.
    const auto text = [&](const char* key, std::string& out, bool required) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) {
            if (required) ctx.error(std::string("a binding needs a \"") + key + "\"");
            return !required;
        }
        if (!it->is_string() || it->get<std::string>().empty()) {
            ctx.error(std::string("binding \"") + key + "\" must be a non-empty string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    };
    if (!text("operation", v.operation, true) || !text("component", v.component, false) ||
        !text("target", v.targetPath, true))
        return;
    const std::string component = v.component;
    const std::string path = v.targetPath;
    const ComponentRegistry* registry = ctx.registry();
    // The callback holds v by reference, so the binding must stay at the same address until it has
    // run; component and path are copies.
    ctx.deferObject(v.targetPath, [&v, component, path, registry](SceneObject* o) -> std::string {
        v.target = o;
        if (!o) return {};
        bool found = component.empty();
        for (Component* c : o->components()) {
            if (!component.empty() && c->typeName() != component) continue;
            found = true;
            // Without a registry the operation cannot be looked up, so a matching component is
            // enough.
            if (!registry || registry->operation(*c, v.operation)) return {};
        }
        if (!found) return "binding target '" + path + "' has no '" + component + "' component";
        return "binding target '" + path + "' has no operation '" + v.operation + "'" +
               (component.empty() ? "" : " on " + component);
    });
}

nlohmann::json FieldTraits<UiBinding>::write(const UiBinding& v) {
    nlohmann::json j;
    // A live target is written by its current path, which may differ from the text that was read.
    j["target"] = v.target ? nlohmann::json(v.target->path()) : nlohmann::json(v.targetPath);
    // Left out when empty, because read refuses an empty string.
    if (!v.component.empty()) j["component"] = v.component;
    j["operation"] = v.operation;
    return j;
}

} // namespace lv
