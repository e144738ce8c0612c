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
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/FieldTraits.h"

namespace lv {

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

} // namespace lv
