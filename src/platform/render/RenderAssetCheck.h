#pragma once
// The content check for pictures and models: each file is loaded as the game would draw it.
#include <vector>

#include "platform/content/Content.h"

namespace lv {

std::vector<ContentProblem> checkRenderAssets(const Content& content);

} // namespace lv
