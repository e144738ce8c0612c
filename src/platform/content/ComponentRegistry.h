#pragma once
// The component registry's types without the means to describe one (TypeBuilder, in Registry.h):
// enough to hold a registry, look types up and call operations by name, with no JSON library.
// add<T>() needs Registry.h where it is called.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/content/Describe.h"
#include "platform/content/FieldTraitsFwd.h"
#include "platform/core/Component.h"

namespace lv {

class ContentCheck;

struct FieldInfo {
    std::string name;
    std::string kind; // for messages and tools: "float", "enum PlayerState", "object", ...
    std::function<void(Component&, const nlohmann::json&, ReadContext&)> read;
    std::function<nlohmann::json(const Component&)> write;
};

struct OperationInfo {
    std::string name;
    // caller: the control that triggered it (a slider passes itself), or null.
    std::function<void(Component& target, Component* caller)> call;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Run on each built component once its scene's references are resolved (ContentCheck.h).
    std::function<void(const Component&, ContentCheck&)> check;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

class ComponentRegistry {
public:
    template <class T> TypeBuilder<T> add(std::string name) {
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->type = typeid(T);
        type->create = [name] {
            auto c = makeComponent<T>();
            c->setTypeName(name);
            return std::unique_ptr<Component>(std::move(c));
        };
        ComponentType& ref = *type;
        byType_[typeid(T)] = &ref;
        byName_[name] = std::move(type);
        return TypeBuilder<T>(ref);
    }
    // A type that describes itself beside its class (LV_COMPONENT).
    template <class T> void add() {
        TypeBuilder<T> builder = add<T>(std::string(T::contentTypeName));
        T::describe(builder);
    }
    template <class E> void addEnum(std::vector<std::pair<std::string, E>> members) {
        std::vector<std::pair<std::string, int>> m;
        for (auto& [n, v] : members)
            m.emplace_back(n, int(v));
        EnumNames::set(typeid(E), std::move(m));
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* typeOf(const Component& c) const;
    std::vector<const ComponentType*> types() const;
    // Finds an operation by name on a component (for bindings and delayed calls by name).
    const OperationInfo* operation(const Component& c, std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::map<std::type_index, ComponentType*> byType_;
};

} // namespace lv
