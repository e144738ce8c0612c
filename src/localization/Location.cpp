/*
 * Maps languages to names and back; the reverse search compares against locationName(), so each
 * spelling is written here once.
 */
#include "localization/Location.h"

namespace lv {

std::string_view locationName(Location loc) {
    switch (loc) {
    case Location::English:
        return "English";
    case Location::Korean:
        return "Korean";
    }
    return {};
}

std::optional<Location> locationFromName(std::string_view name) {
    for (Location loc : kLocations)
        if (locationName(loc) == name) return loc;
    return std::nullopt;
}

} // namespace lv
