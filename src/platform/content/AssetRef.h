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
// error and leaves the field as it was. Reading and writing live with the other kinds in
// FieldTraits.h, so that component headers holding an AssetRef stay free of JSON.
#include <string>
#include <string_view>

namespace lv {

template <class Kind> struct AssetRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AssetRef&) const = default;
};

} // namespace lv
