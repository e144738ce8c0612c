#pragma once
// A web page's keys under the desktop's names ("a", "space", "left shift", "f2"), from the
// browser's `key` (what the key types, by the keyboard's layout) and `code` (where it sits) values.
// Plain C++ so the web back-end's mapping is checked on the desktop too.
#include <string>

namespace lv {

// Empty for keys the game has no name for (media keys, dead keys).
std::string pageKeyName(const std::string& key, const std::string& code);

} // namespace lv
