#pragma once
// What every headless run of a real scene starts from: the real content, a data folder of its
// own, no window or sound card; and what it hands back: the warnings and errors, counted lines.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"

namespace lv::test {

// Headless options for a scene of the real content, saving into dataDir.
inline AppOptions headlessOptions(int scene, const std::filesystem::path& dataDir, AppOptions options = {}) {
    options.headless = true;
    options.contentDir = LV_CONTENT_DIR;
    options.scene = scene;
    if (options.dataDir.empty()) options.dataDir = dataDir.string();
    return options;
}

// Warnings and errors as "Warning: text", gathered from the moment this is called.
using Problems = std::shared_ptr<std::vector<std::string>>;
inline Problems gatherProblems(Log& log) {
    auto problems = std::make_shared<std::vector<std::string>>();
    log.addSink(
        [problems](LogLevel level, std::string_view text) {
            problems->push_back(std::string(logLevelName(level)) + ": " + std::string(text));
        },
        LogLevel::Warning);
    return problems;
}

// How often a line stands in the log's kept history.
inline int countLogged(const Log& log, const std::string& line) {
    const auto& h = log.history();
    return int(std::count(h.begin(), h.end(), line));
}

} // namespace lv::test
