#pragma once

#include <string_view>

namespace lv::storage {

// A file is saved as "<name>tmp" first and renamed into place, so no key may end with this suffix or
// saving one key could replace the half-written file of another.
inline constexpr std::string_view kTempSuffix = "tmp";

// Shares the data folder with the save keys, so the save store must never use this name as a key.
inline constexpr std::string_view kPreferencesFileName = "preferences.txt";

} // namespace lv::storage
