#pragma once
// The game's languages. The member names are also the column names of the text table and the
// value stored under the "Language" preference, so renaming one breaks saved settings.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lv {

enum class Location : std::int32_t { English = 0, Korean = 1 };

inline constexpr std::array<Location, 2> kLocations{Location::English, Location::Korean};

// "English", "Korean"; empty for a value outside the enum.
std::string_view locationName(Location loc);
// The member with exactly this name (case-sensitive), or nothing.
std::optional<Location> locationFromName(std::string_view name);

} // namespace lv
