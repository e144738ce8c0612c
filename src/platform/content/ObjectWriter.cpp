/*
 * Turns an object and its descendants into JSON by recursion, reading each component's fields
 * through the registry's descriptions. The path of the starting object is taken once and handed
 * down unchanged, so references at any depth are rewritten against the same root.
 */
#include "platform/content/ObjectWriter.h"

#include "platform/content/Registry.h"

namespace lv {

namespace {
// Rewrites the absolute paths that FieldTraits wrote for object and component references.
void rebase(nlohmann::json& v, const std::string& rootPath) {
    if (v.is_array()) {
        for (auto& x : v)
            rebase(x, rootPath);
        return;
    }
    // Null and other non-string values pass through as they are. With root "Canvas/Menu",
    // "Canvas/Menu/Ok" becomes "Ok" and "Canvas/Menu:Button" becomes ":Button", while
    // "Canvas/Menu2" becomes "/Canvas/Menu2", because the separator is part of the match.
    if (!v.is_string()) return;
    const std::string s = v.get<std::string>();
    if (s == rootPath || s.rfind(rootPath + ":", 0) == 0)
        v = s.substr(rootPath.size());
    else if (s.rfind(rootPath + "/", 0) == 0)
        v = s.substr(rootPath.size() + 1);
    else
        v = "/" + s;
}

bool isReferenceKind(const std::string& kind) {
    return kind.find("object") != std::string::npos || kind.find("component") != std::string::npos;
}

nlohmann::json writeObject(const SceneObject& o, const ComponentRegistry& registry,
                           const std::string& rootPath) {
    nlohmann::json j;
    j["name"] = o.name();
    j["tag"] = o.tag();
    j["layer"] = o.layer();
    j["active"] = o.activeSelf();
    j["position"] = FieldTraits<glm::vec3>::write(o.localPosition());
    j["rotation"] = FieldTraits<glm::quat>::write(o.localRotation());
    j["scale"] = FieldTraits<glm::vec3>::write(o.localScale());
    nlohmann::json comps = nlohmann::json::array();
    for (const Component* c : o.components()) {
        const ComponentType* type = registry.typeOf(*c);
        if (!type) continue; // not content-visible; code adds it again where needed
        nlohmann::json cj;
        cj["type"] = type->name;
        cj["enabled"] = c->enabled();
        for (const FieldInfo& f : type->fields) {
            nlohmann::json v = f.write(*c);
            // Only references may be rebased: an ordinary text field would otherwise gain a
            // leading "/".
            if (isReferenceKind(f.kind)) rebase(v, rootPath);
            cj[f.name] = std::move(v);
        }
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    nlohmann::json kids = nlohmann::json::array();
    // Children already marked for destruction are left out together with their subtrees.
    for (const SceneObject* ch : o.children())
        if (!ch->destroyPending()) kids.push_back(writeObject(*ch, registry, rootPath));
    j["children"] = std::move(kids);
    return j;
}
} // namespace

nlohmann::json writeObjectTree(const SceneObject& root, const ComponentRegistry& registry) {
    return writeObject(root, registry, root.path());
}

} // namespace lv
