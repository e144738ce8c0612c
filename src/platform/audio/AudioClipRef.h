#pragma once
// A field naming a sound of the content (asset kind "clip"); content writes the clip's name, or
// null for none.
#include <string>

#include "platform/content/FieldTraits.h"

namespace lv {

struct AudioClipRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AudioClipRef&) const = default;
};

template <> struct FieldTraits<AudioClipRef> {
    static std::string kind() { return "clip"; }
    static void read(const nlohmann::json& j, AudioClipRef& v, ReadContext& ctx) {
        if (j.is_null()) return v.name.clear();
        if (!j.is_string()) return ctx.error("expected a clip name, got " + detail::jsonTypeName(j));
        v.name = j.get<std::string>();
        if (!v.name.empty() && !ctx.hasAsset("clip", v.name))
            ctx.error("no sound clip named '" + v.name + "'");
    }
    static nlohmann::json write(const AudioClipRef& v) {
        return v.name.empty() ? nlohmann::json() : nlohmann::json(v.name);
    }
};

} // namespace lv
