#pragma once
// Pictures are PNG files drawn by our own tools, or a small JSON description of a plain shape
// that is drawn here at load time, so flat UI panels and particle dots need no image file:
//
//   {"shape": "RoundedRectangle", "size": [96, 48], "colour": "#FFFFFFFF",
//    "cornerRadius": 16, "softness": 1.5, "border": 16}
//
// shape: "Rectangle", "RoundedRectangle", "Circle" (an ellipse filling size), "Ring" (needs
// "thickness"), "SoftDot" (a round glow fading to the edge, for particles). softness is the width
// in pixels of the anti-aliased edge; border marks the nine-slice edge (defaults to cornerRadius).
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/Image.h"

namespace lv {

// On failure returns nothing and sets error to "<file>: <where>: <what>".
std::optional<Image> loadPicture(const std::filesystem::path& file, std::string& error);
// The JSON form on its own; error is "<where>: <what>".
std::optional<Image> drawPictureDescription(const nlohmann::json& description, std::string& error);

} // namespace lv
