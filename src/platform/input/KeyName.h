#pragma once
// Key names as the game spells them: lower case, words separated by single spaces ("a", "space",
// "left shift"). Back-ends and content may write them in any case.
#include <string>
#include <string_view>

namespace lv {

std::string normalizedKeyName(std::string_view name);

} // namespace lv
