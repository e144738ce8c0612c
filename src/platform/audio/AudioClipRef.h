#pragma once
// A field naming a sound of the content (content/sounds/, a WAV file or a sound description).
#include "platform/content/AssetRef.h"

namespace lv {

struct AudioClipAsset {
    static constexpr std::string_view kind = "clip";
    static constexpr std::string_view described = "sound clip";
};
using AudioClipRef = AssetRef<AudioClipAsset>;

} // namespace lv
