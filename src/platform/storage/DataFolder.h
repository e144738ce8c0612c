#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace lv {

// The per-user folder for saves and preferences: $XDG_DATA_HOME/<gameName>, else
// $HOME/.local/share/<gameName>, else <current folder>/<gameName>. The folder is not created here.
std::filesystem::path defaultDataFolder(const std::string& gameName);

// Same, reading variables through `getEnv` (returns null for unset) so callers can supply their own.
std::filesystem::path defaultDataFolder(const std::string& gameName,
                                        const std::function<const char*(const char*)>& getEnv);

} // namespace lv
