#pragma once
// Reading content JSON with messages that name the file and the place.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace lv {

// Parses a JSON file; on failure fills error with "line L, column C: reason".
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error);
std::optional<nlohmann::json> parseJsonText(const std::string& text, std::string& error);
// "/objects/3" + "components" -> "/objects/3/components" (escaping '/' and '~' as JSON pointers do).
std::string jsonPointerAppend(const std::string& base, const std::string& key);
std::string jsonPointerAppend(const std::string& base, size_t index);

} // namespace lv
