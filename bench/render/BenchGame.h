#pragma once
// What the benchmarks that play the real game share: its options for a scene, in English, with a
// data folder of their own (saves and preferences) that goes when the benchmark is done, also
// when it stops early.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/app/AppOptions.h"

namespace lv {

class BenchGame {
public:
    BenchGame(int scene, const char* folderPattern) {
        std::string folder = folderPattern;
        if (!mkdtemp(folder.data())) return;
        folder_ = folder;
        options.scene = scene;
        options.dataDir = folder_;
        options.systemLanguage = "English";
    }
    ~BenchGame() {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool ready() const { return !folder_.empty(); }
    AppOptions options;

private:
    std::string folder_;
};

} // namespace lv
