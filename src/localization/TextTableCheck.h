#pragma once
// The content check for the text table: read and built as the game does at start, plus what the
// game's reader would pass over unseen (bytes that are not text, a quote left open).
#include <vector>

#include "platform/content/Content.h"

namespace lv {

std::vector<ContentProblem> checkTextTable(const Content& content);

} // namespace lv
