#pragma once
// A field naming an animator controller of the content (asset kind "controller"); content writes
// the controller's name, or null for none.
#include <string>

#include "platform/content/FieldTraits.h"

namespace lv {

struct AnimatorControllerRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AnimatorControllerRef&) const = default;
};

template <> struct FieldTraits<AnimatorControllerRef> {
    static std::string kind() { return "controller"; }
    static void read(const nlohmann::json& j, AnimatorControllerRef& v, ReadContext& ctx) {
        if (j.is_null()) return v.name.clear();
        if (!j.is_string()) return ctx.error("expected a controller name, got " + detail::jsonTypeName(j));
        v.name = j.get<std::string>();
        if (!v.name.empty() && !ctx.hasAsset("controller", v.name))
            ctx.error("no animator controller named '" + v.name + "'");
    }
    static nlohmann::json write(const AnimatorControllerRef& v) {
        return v.name.empty() ? nlohmann::json() : nlohmann::json(v.name);
    }
};

} // namespace lv
