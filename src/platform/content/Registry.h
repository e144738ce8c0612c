#pragma once
// The component registry: every component type that content may name registers once, with its
// fields and the operations that buttons, sliders and animation events may call by name.
//
// Component classes register beside their declaration (Describe.h): LV_COMPONENT(Type) in the
// class, Type::describe in its .cpp, and registry.add<Type>() in the folder's list. Enums register
// by their member names:
//
//   registry.add<PlayerControl>();
//   registry.addEnum<PlayerState>({{"Idle", PlayerState::Idle}, {"Move", PlayerState::Move}});
//
// A type that cannot describe itself (a test's stand-in) registers with a name and its fields:
//
//   registry.add<Probe>("Probe").field("speed", &Probe::speed).op("Reset", &Probe::Reset);
//
// Field kinds come from FieldTraits<T> (FieldTraits.h); other modules add kinds by specialising it.
// The same descriptions serve the scene loader, the validator, the trace's watches and copies.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/ContentCheck.h"
#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/core/Component.h"

namespace lv {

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

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    using Type = T;

    // A member of T or of one of its bases (collider fields live on Collider).
    template <class M, class C> TypeBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must be a member of the type or a base");
        FieldInfo f;
        f.name = name;
        f.kind = FieldTraits<M>::kind();
        f.read = [member](Component& c, const nlohmann::json& j, ReadContext& ctx) {
            FieldTraits<M>::read(j, static_cast<T&>(c).*member, ctx);
        };
        f.write = [member](const Component& c) {
            return FieldTraits<M>::write(static_cast<const T&>(c).*member);
        };
        type_.fields.push_back(std::move(f));
        return *this;
    }
    // Bounds for the field just added: a number outside lo...hi (or any number in a list) is a
    // content error. For counts and sizes a running game would otherwise try to honour.
    TypeBuilder& within(double lo, double hi) {
        FieldInfo& f = type_.fields.back();
        f.read = [read = std::move(f.read), lo, hi](Component& c, const nlohmann::json& j, ReadContext& ctx) {
            auto outside = [&](const nlohmann::json& v) {
                return v.is_number() && !(v.get<double>() >= lo && v.get<double>() <= hi);
            };
            bool bad = outside(j);
            if (j.is_array())
                for (const nlohmann::json& e : j)
                    bad = bad || outside(e);
            if (bad)
                return ctx.error("expected a number from " + detail::shortNumber(lo) + " to " +
                                 detail::shortNumber(hi));
            read(c, j, ctx);
        };
        return *this;
    }
    // The field just added is an index into the build list: one the build list lacks is a content
    // error wherever the loader knows the list.
    TypeBuilder& sceneIndex() {
        FieldInfo& f = type_.fields.back();
        f.read = [read = std::move(f.read)](Component& c, const nlohmann::json& j, ReadContext& ctx) {
            const std::optional<int> count = ctx.sceneCount();
            if (count && j.is_number() && !(j.get<double>() >= 0 && j.get<double>() < *count))
                return ctx.error("there is no scene " + detail::shortNumber(j.get<double>()) +
                                 " in build.json (" + std::to_string(*count) + " scenes)");
            read(c, j, ctx);
        };
        return *this;
    }
    template <class C> TypeBuilder& op(std::string name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>, "the operation must belong to the type or a base");
        type_.operations.push_back(
            {std::move(name), [fn](Component& c, Component*) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    // A check of the built content that one field cannot make on its own (ContentCheck.h).
    TypeBuilder& check(void (T::*fn)(ContentCheck&) const) {
        type_.check = [fn](const Component& c, ContentCheck& k) { (static_cast<const T&>(c).*fn)(k); };
        return *this;
    }
    // An operation that receives the control that called it.
    template <class C> TypeBuilder& op(std::string name, void (C::*fn)(Component*)) {
        static_assert(std::is_base_of_v<C, T>, "the operation must belong to the type or a base");
        type_.operations.push_back(
            {std::move(name), [fn](Component& c, Component* caller) { (static_cast<T&>(c).*fn)(caller); }});
        return *this;
    }

private:
    ComponentType& type_;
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
