#pragma once
// A field that names a model (content/models/*.gltf|*.glb) by its file name without extension;
// the loader checks that it exists. Empty means none.
#include <string>

#include "platform/content/FieldTraits.h"

namespace lv {

struct ModelRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const ModelRef&) const = default;
};

template <> struct FieldTraits<ModelRef> {
    static std::string kind() { return "model"; }
    static void read(const nlohmann::json& j, ModelRef& v, ReadContext& ctx) {
        if (j.is_null()) return v.name.clear();
        if (!j.is_string()) return ctx.error("expected a model name, got " + detail::jsonTypeName(j));
        const std::string wanted = j.get<std::string>();
        // A bad name leaves the field as it was.
        if (!wanted.empty() && !ctx.hasAsset("model", wanted))
            return ctx.error("no model named '" + wanted + "'");
        v.name = wanted;
    }
    static nlohmann::json write(const ModelRef& v) {
        return v.empty() ? nlohmann::json() : nlohmann::json(v.name);
    }
};

} // namespace lv
