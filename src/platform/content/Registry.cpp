/*
 * Looks up registered component types and their fields and operations. Single lookups give null
 * when nothing matches, and every pointer handed out refers to data the registry owns.
 */
#include "platform/content/Registry.h"

namespace lv {

const FieldInfo* ComponentType::field(std::string_view n) const {
    for (const FieldInfo& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* ComponentType::operation(std::string_view n) const {
    for (const OperationInfo& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::typeOf(const Component& c) const {
    // typeid on a reference gives the dynamic type and the match is exact, so an unregistered
    // class derived from a registered one yields null.
    auto it = byType_.find(typeid(c));
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::types() const {
    std::vector<const ComponentType*> out;
    // The map is sorted, so the list comes out in name order.
    for (const auto& [name, t] : byName_)
        out.push_back(t.get());
    return out;
}

const OperationInfo* ComponentRegistry::operation(const Component& c, std::string_view name) const {
    const ComponentType* t = typeOf(c);
    return t ? t->operation(name) : nullptr;
}

} // namespace lv
