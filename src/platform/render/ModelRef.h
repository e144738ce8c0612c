#pragma once
// Fields that name a picture (content/pictures/*.png|*.json) or a model (content/models/*.gltf|*.glb).
// Content writes the name without folder or extension; the loader checks that it exists.
#include <string>

#include "platform/content/FieldTraits.h"

namespace lv {

struct PictureRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const PictureRef&) const = default;
};

struct ModelRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const ModelRef&) const = default;
};

namespace detail {
// Reads a named asset of a kind; null or "" leave it empty.
inline void readAssetName(const nlohmann::json& j, std::string& name, const char* kind, ReadContext& ctx) {
    if (j.is_null()) return name.clear();
    if (!j.is_string()) return ctx.error(std::string("expected a ") + kind + " name, got " + jsonTypeName(j));
    const std::string wanted = j.get<std::string>();
    if (!wanted.empty() && !ctx.hasAsset(kind, wanted))
        return ctx.error(std::string("no ") + kind + " named '" + wanted + "'");
    name = wanted;
}
} // namespace detail

template <> struct FieldTraits<PictureRef> {
    static std::string kind() { return "picture"; }
    static void read(const nlohmann::json& j, PictureRef& v, ReadContext& ctx) {
        detail::readAssetName(j, v.name, "picture", ctx);
    }
    static nlohmann::json write(const PictureRef& v) {
        return v.empty() ? nlohmann::json() : nlohmann::json(v.name);
    }
};

template <> struct FieldTraits<ModelRef> {
    static std::string kind() { return "model"; }
    static void read(const nlohmann::json& j, ModelRef& v, ReadContext& ctx) {
        detail::readAssetName(j, v.name, "model", ctx);
    }
    static nlohmann::json write(const ModelRef& v) {
        return v.empty() ? nlohmann::json() : nlohmann::json(v.name);
    }
};

} // namespace lv
