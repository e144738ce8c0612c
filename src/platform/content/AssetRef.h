#pragma once
// A field that names an asset of the content by its name (its file name without extension).
// Each module names its kind with a small tag:
//
//   struct ModelAsset {
//       static constexpr std::string_view kind = "model";        // Content::addAssetKind's kind
//       static constexpr std::string_view described = "model";   // "no model named 'X'"
//   };
//   using ModelRef = AssetRef<ModelAsset>;
//
// Content writes the name, or null (or "") for none. A name the content does not hold is an
// error and leaves the field as it was.
#include <string>
#include <string_view>

#include "platform/content/FieldTraits.h"

namespace lv {

template <class Kind> struct AssetRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AssetRef&) const = default;
};

template <class Kind> struct FieldTraits<AssetRef<Kind>> {
    static std::string kind() { return std::string(Kind::kind); }
    static void read(const nlohmann::json& j, AssetRef<Kind>& v, ReadContext& ctx) {
        if (j.is_null()) return v.name.clear();
        if (!j.is_string())
            return ctx.error("expected a " + kind() + " name, got " + detail::jsonTypeName(j));
        std::string wanted = j.get<std::string>();
        if (!wanted.empty() && !ctx.hasAsset(Kind::kind, wanted))
            return ctx.error("no " + std::string(Kind::described) + " named '" + wanted + "'");
        v.name = std::move(wanted);
    }
    static nlohmann::json write(const AssetRef<Kind>& v) {
        return v.empty() ? nlohmann::json() : nlohmann::json(v.name);
    }
};

} // namespace lv
