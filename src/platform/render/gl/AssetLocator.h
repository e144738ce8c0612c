#pragma once
// How the renderer finds asset files by kind and name ("picture", "Glow"); the app passes the
// content's assetPath, tests a folder of their own. Problems are reported through `report`.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lv {

struct AssetLocator {
    std::function<std::optional<std::filesystem::path>(std::string_view kind, std::string_view name)> find;
    std::function<void(const std::string& problem)> report;

    std::optional<std::filesystem::path> locate(std::string_view kind, std::string_view name) const {
        if (find)
            if (auto p = find(kind, name)) return p;
        problem("no " + std::string(kind) + " named '" + std::string(name) + "' in the content folder");
        return std::nullopt;
    }
    void problem(const std::string& text) const {
        if (report) report(text);
    }
};

} // namespace lv
