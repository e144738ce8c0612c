#pragma once
// Animation clip files: content/animations/clips/<Name>.json, the asset kind "animation", one
// clip per file.
//
//   {
//     "duration": 1.2,                  seconds, 0.01 to 3600
//     "loop": true,                     optional, default false
//     "tracks": [                       key frames of one property of one object
//       {"path": "",                    "" the animated object, "Model/Arm" a descendant
//        "property": "position",        position, rotation (euler degrees), scale or colour
//        "interpolation": "linear",     optional: linear (default) or step
//        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1.2, "value": [0, 0, 2]}]}
//     ],
//     "events": [{"time": 0.4, "operation": "stepSoundLeft"}]   optional
//   }
//
// Key times lie within 0...duration in rising order; colours are [r, g, b(, a)] or "#RRGGBB(AA)".
// The position and rotation tracks of path "" are the root curves that root motion uses.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/content/ContentFileReader.h"

namespace lv {

// Null when the description has problems (all of them are in reader).
std::shared_ptr<const AnimationClip> readAnimationClip(const nlohmann::json& body, ContentFileReader& reader);
std::shared_ptr<const AnimationClip> loadAnimationClip(const std::filesystem::path& file,
                                                       ContentFileReader& reader);

} // namespace lv
