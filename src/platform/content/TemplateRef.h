#pragma once
// A field that names a template object in content/templates/.
#include "platform/content/AssetRef.h"

namespace lv {

struct TemplateAsset {
    static constexpr std::string_view kind = "template";
    static constexpr std::string_view described = "template";
};
using TemplateRef = AssetRef<TemplateAsset>;

} // namespace lv
