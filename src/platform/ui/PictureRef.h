#pragma once
// A picture in content/pictures/ by name (its file name without extension). Empty means none: an
// image without a picture is a plain rectangle of its colour.
#include <string>

#include "platform/content/FieldTraits.h"

namespace lv {

struct PictureRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const PictureRef&) const = default;
};

template <> struct FieldTraits<PictureRef> {
    static std::string kind() { return "picture"; }
    static void read(const nlohmann::json& j, PictureRef& v, ReadContext& ctx) {
        if (j.is_null()) return void(v.name.clear());
        if (!j.is_string()) return ctx.error("expected a picture name, got " + detail::jsonTypeName(j));
        v.name = j.get<std::string>();
        if (!v.name.empty() && !ctx.hasAsset("picture", v.name))
            ctx.error("no picture named '" + v.name + "'");
    }
    static nlohmann::json write(const PictureRef& v) {
        return v.name.empty() ? nlohmann::json() : nlohmann::json(v.name);
    }
};

} // namespace lv
