#pragma once
// How a field of each C++ type is read from and written to content JSON. Specialise FieldTraits<T>
// for a new kind (audio clips and pictures do) with kind(), read() and write().
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Euler.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace lv {

class ComponentRegistry;

// What a field reader may ask of the loader while it reads one value.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // A problem with the value being read; the loader adds the file and the JSON path.
    virtual void error(std::string message) = 0;
    // Resolves an object path once every object of the file exists. assign returns an error
    // message, or an empty string when it took the object (null when the path is null/empty).
    virtual void deferObject(std::string path, std::function<std::string(SceneObject*)> assign) = 0;
    // Whether content has a named asset of that kind ("template", "clip", "picture", ...).
    virtual bool hasAsset(std::string_view kind, std::string_view name) = 0;
    // The registry the loader builds with, for fields that name operations; null when unknown.
    virtual const ComponentRegistry* registry() const { return nullptr; }
    // How many scenes the build list holds, when the loader knows it.
    virtual std::optional<int> sceneCount() const { return std::nullopt; }
};

// Member names of enums, registered with ComponentRegistry::addEnum.
struct EnumNames {
    static void set(std::type_index type, std::vector<std::pair<std::string, int>> members);
    static const std::vector<std::pair<std::string, int>>* get(std::type_index type);
};

template <class T, class Enable = void> struct FieldTraits;

namespace detail {
std::string jsonTypeName(const nlohmann::json& j);
bool readNumber(const nlohmann::json& j, double& out, ReadContext& ctx);
bool readFloats(const nlohmann::json& j, float* out, int n, ReadContext& ctx);
std::string shortNumber(double v); // 100000, 0.5: as content would write it
glm::vec4 parseColour(const nlohmann::json& j, ReadContext& ctx, bool& ok);
// "Path/To/Object" or "Path/To/Object:Type"
void splitComponentPath(const std::string& ref, std::string& path, std::string& type);
} // namespace detail

template <> struct FieldTraits<bool> {
    static std::string kind() { return "bool"; }
    static void read(const nlohmann::json& j, bool& v, ReadContext& ctx) {
        if (j.is_boolean())
            v = j.get<bool>();
        else
            ctx.error("expected true or false, got " + detail::jsonTypeName(j));
    }
    static nlohmann::json write(bool v) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static std::string kind() { return std::is_integral_v<T> ? "int" : "float"; }
    static void read(const nlohmann::json& j, T& v, ReadContext& ctx) {
        double d;
        if (!detail::readNumber(j, d, ctx)) return;
        // Out of the type's range the cast is undefined: 1e10 read as an int showed -2147483648.
        if (d < double(std::numeric_limits<T>::lowest()) || d > double(std::numeric_limits<T>::max()))
            return ctx.error(std::string("a number too large for the game (") +
                             (std::is_integral_v<T> ? "whole numbers fit in " : "numbers fit in ") +
                             detail::shortNumber(double(std::numeric_limits<T>::lowest())) + " ... " +
                             detail::shortNumber(double(std::numeric_limits<T>::max())) + ")");
        if constexpr (std::is_integral_v<T>) {
            if (d != std::floor(d)) return ctx.error("expected a whole number");
        }
        v = static_cast<T>(d);
    }
    static nlohmann::json write(T v) { return v; }
};

template <> struct FieldTraits<std::string> {
    static std::string kind() { return "string"; }
    static void read(const nlohmann::json& j, std::string& v, ReadContext& ctx) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            ctx.error("expected a string, got " + detail::jsonTypeName(j));
    }
    static nlohmann::json write(const std::string& v) { return v; }
};

template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string kind() { return "enum"; }
    static void read(const nlohmann::json& j, E& v, ReadContext& ctx) {
        const auto* names = EnumNames::get(typeid(E));
        if (!names) return ctx.error("enum type has no registered member names");
        if (!j.is_string()) return ctx.error("expected an enum member name, got " + detail::jsonTypeName(j));
        const std::string s = j.get<std::string>();
        for (const auto& [n, value] : *names)
            if (n == s) {
                v = static_cast<E>(value);
                return;
            }
        std::string all;
        for (const auto& [n, value] : *names)
            all += (all.empty() ? "" : ", ") + n;
        ctx.error("'" + s + "' is not one of " + all);
    }
    static nlohmann::json write(E v) {
        if (const auto* names = EnumNames::get(typeid(E)))
            for (const auto& [n, value] : *names)
                if (value == int(v)) return n;
        return int(v);
    }
};

template <> struct FieldTraits<glm::vec2> {
    static std::string kind() { return "vec2"; }
    static void read(const nlohmann::json& j, glm::vec2& v, ReadContext& ctx) {
        detail::readFloats(j, &v.x, 2, ctx);
    }
    static nlohmann::json write(const glm::vec2& v) { return {v.x, v.y}; }
};
template <> struct FieldTraits<glm::vec3> {
    static std::string kind() { return "vec3"; }
    static void read(const nlohmann::json& j, glm::vec3& v, ReadContext& ctx) {
        detail::readFloats(j, &v.x, 3, ctx);
    }
    static nlohmann::json write(const glm::vec3& v) { return {v.x, v.y, v.z}; }
};
// Colours are vec4 (r, g, b, a in 0...1); content may also write "#RRGGBB" or "#RRGGBBAA".
template <> struct FieldTraits<glm::vec4> {
    static std::string kind() { return "colour"; }
    static void read(const nlohmann::json& j, glm::vec4& v, ReadContext& ctx) {
        bool ok = false;
        glm::vec4 c = detail::parseColour(j, ctx, ok);
        if (ok) v = c;
    }
    static nlohmann::json write(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
};
// Rotations are written as euler angles in degrees.
template <> struct FieldTraits<glm::quat> {
    static std::string kind() { return "rotation"; }
    static void read(const nlohmann::json& j, glm::quat& v, ReadContext& ctx) {
        glm::vec3 e;
        if (detail::readFloats(j, &e.x, 3, ctx)) v = quatFromEuler(e);
    }
    static nlohmann::json write(const glm::quat& v) {
        const glm::vec3 e = eulerFromQuat(v);
        return {e.x, e.y, e.z};
    }
};

template <class T> struct FieldTraits<std::vector<T>> {
    static std::string kind() { return "list of " + FieldTraits<T>::kind(); }
    static void read(const nlohmann::json& j, std::vector<T>& v, ReadContext& ctx) {
        if (!j.is_array()) return ctx.error("expected a list, got " + detail::jsonTypeName(j));
        // Sized first: deferred references keep pointers to the elements.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            FieldTraits<T>::read(j[i], v[i], ctx);
    }
    static nlohmann::json write(const std::vector<T>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& x : v)
            out.push_back(FieldTraits<T>::write(x));
        return out;
    }
};

template <> struct FieldTraits<Handle<SceneObject>> {
    static std::string kind() { return "object"; }
    static void read(const nlohmann::json& j, Handle<SceneObject>& v, ReadContext& ctx) {
        if (j.is_null()) return v.reset();
        if (!j.is_string()) return ctx.error("expected an object path, got " + detail::jsonTypeName(j));
        ctx.deferObject(j.get<std::string>(), [&v](SceneObject* o) {
            v = o;
            return std::string();
        });
    }
    static nlohmann::json write(const Handle<SceneObject>& v) {
        return v ? nlohmann::json(v.get()->path()) : nlohmann::json();
    }
};

// A component (or interface) on the object at a path: "Path/To/Object", or "Path:Type" to pick one.
template <class T> struct FieldTraits<Handle<T>, std::enable_if_t<!std::is_same_v<T, SceneObject>>> {
    static std::string kind() { return "component"; }
    static void read(const nlohmann::json& j, Handle<T>& v, ReadContext& ctx) {
        if (j.is_null()) return v.reset();
        if (!j.is_string()) return ctx.error("expected a component path, got " + detail::jsonTypeName(j));
        std::string path, type;
        detail::splitComponentPath(j.get<std::string>(), path, type);
        ctx.deferObject(path, [&v, type, path](SceneObject* o) -> std::string {
            if (!o) return std::string();
            for (Component* c : o->components())
                if (T* t = dynamic_cast<T*>(c); t && (type.empty() || c->typeName() == type)) {
                    v = Handle<T>(t, c->lifetime());
                    return std::string();
                }
            return "object '" + path + "' has no " +
                   (type.empty() ? std::string("matching") : "'" + type + "'") + " component";
        });
    }
    static nlohmann::json write(const Handle<T>& v) {
        T* t = v.get();
        if (!t) return nlohmann::json();
        if (auto* c = dynamic_cast<Component*>(t)) return c->object().path() + ":" + c->typeName();
        return nlohmann::json(true);
    }
};

} // namespace lv
