#pragma once
// Everything the command line can set. See Cli.cpp (and `lanternvale --help`) for the meaning.
#include <optional>
#include <string>
#include <vector>

namespace lv {

struct AppOptions {
    bool headless = false;
    bool validate = false;
    bool help = false;
    bool autoplay = false;
    int scene = 0;
    std::string contentDir;
    std::string inputScript;
    std::string recordScript;
    std::optional<double> seconds;
    std::optional<long> frames;
    double dt = 1.0 / 60.0;
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::string systemLanguage;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string logFile;
    std::vector<std::string> watches;
    std::string traceFile;
    std::string screenshotFile;
    double screenshotAt = 0;
    int fpsCap = 60;
};

// Parses argv; on a bad argument returns false and says why in error.
bool parseCommandLine(int argc, const char* const* argv, AppOptions& options, std::string& error);
const char* commandLineHelp();

} // namespace lv
