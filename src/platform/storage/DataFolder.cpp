/*
 * Picks a base folder from environment variables or the working folder and appends the game name,
 * as a path computation that creates nothing.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace lv {

std::filesystem::path defaultDataFolder(const std::string& gameName) {
    return defaultDataFolder(gameName, [](const char* name) { return std::getenv(name); });
}

std::filesystem::path defaultDataFolder(const std::string& gameName,
                                        const std::function<const char*(const char*)>& getEnv) {
    // Relative values are invalid for XDG variables and would move with the working folder.
    const char* dataHome = getEnv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute())
        return std::filesystem::path(dataHome) / gameName;

    const char* home = getEnv("HOME");
    // An empty HOME counts as unset, because it would give the relative path .local/share.
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / gameName;

    // With an error code, a failed lookup falls back to the bare relative name instead of
    // throwing.
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(gameName) : here / gameName;
}

} // namespace lv
