#pragma once
// Key names as the game spells them: lower case, words separated by single spaces ("a", "space",
// "left shift"). Back-ends and content may write them in any case.
#include <string>
#include <string_view>

namespace lv {

std::string normalizedKeyName(std::string_view name);
// Whether a normalised name is one a keyboard can send: a printable character, or a named key as
// the window back-end spells it ("space", "left shift", "keypad 5", "f11").
bool isKnownKeyName(std::string_view normalizedName);

} // namespace lv
