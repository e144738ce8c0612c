#pragma once
// Reading content JSON with messages that name the file and the place.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace lv {

// The most any one content file, input script or save may hold: far above the largest real file,
// low enough that a file linked to an endless device cannot take the memory.
constexpr size_t kMaxInputFileBytes = 64u << 20;

// Reads a whole file that must be a regular file of at most maxBytes. It never blocks (a FIFO or
// a device is refused, not waited on); on failure fills error with the reason.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::string& error,
                                           size_t maxBytes = kMaxInputFileBytes);

// Parses a JSON file; on failure fills error with "line L, column C: reason".
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error);
std::optional<nlohmann::json> parseJsonText(const std::string& text, std::string& error);
// "/objects/3" + "components" -> "/objects/3/components" (escaping '/' and '~' as JSON pointers do).
std::string jsonPointerAppend(const std::string& base, const std::string& key);
std::string jsonPointerAppend(const std::string& base, size_t index);

// A relative path that stays inside its folder: no root, no "..", not empty. Content names files
// by such paths; anything else could reach outside the game's folders.
bool isContainedRelativePath(const std::string& path);

} // namespace lv
