// lanternvale: the game's one executable. See --help and README.md.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "GameComponents.h"
#ifdef LV_HAS_AUTOPLAY
#include "autoplay/Autoplay.h"
#endif
#include "localization/TextTableCheck.h"
#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/PlatformModules.h"
#include "platform/app/Session.h"
#include "platform/app/window/Screenshot.h"
#include "platform/app/window/Window.h"
#include "platform/app/window/WindowLoop.h"
#include "platform/audio/openal/AudioOutput.h"

namespace {

// A variable that is set but empty counts as no display.
bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Runs the content checks on a session that is never started, and prints each problem before the
// summary. It returns 0 when there are none and 3 otherwise, which scripts can tell apart from the
// 2 for a bad command line.
int validate(const lv::AppOptions& options) {
    lv::Session session(options, lv::registerGameComponents);
    lv::Content content(session.engine(),
                        options.contentDir.empty() ? lv::defaultContentDir() : options.contentDir,
                        session.registry());
    lv::addPlatformAssetKinds(content);
    auto problems = content.validateAll();
    for (auto& p : lv::checkPlatformAssets(content))
        problems.push_back(std::move(p));
    for (auto& p : lv::checkTextTable(content))
        problems.push_back(std::move(p));
    for (const auto& p : problems)
        std::cout << p.text() << '\n';
    std::cout << (problems.empty() ? "content is valid: " : "content has problems: ") << problems.size()
              << " problem(s) in " << content.sceneCount() << " scene(s)\n";
    return problems.empty() ? 0 : 3;
}

int runWindowed(lv::Session& session) {
    const lv::AppOptions& o = session.options();
    lv::WindowSettings window;
    window.width = o.screenWidth;
    window.height = o.screenHeight;
    lv::Window win(window);
    lv::WindowLoopSettings settings;
    settings.frameCap = o.fpsCap;
    if (!o.screenshotFile.empty())
        settings.screenshot = lv::ScreenshotRequest{o.screenshotFile, o.screenshotAt};
    lv::WindowLoop loop(win, session, settings);
    return loop.run();
}

// A headless run may still take a picture when a display (or Xvfb) is there to draw on.
int runHeadlessWithScreenshot(lv::Session& session) {
    const lv::AppOptions& o = session.options();
    std::unique_ptr<lv::ScreenshotCamera> camera;
    // Creating the camera may throw; caught here, that ends the run with status 1 before any frame
    // is played.
    try {
        camera = std::make_unique<lv::ScreenshotCamera>(session.engine(),
                                                        glm::ivec2(o.screenWidth, o.screenHeight));
    } catch (const std::exception& e) {
        std::cerr << "lanternvale: cannot take a screenshot without a display: " << e.what() << '\n';
        return 1;
    }
    while (!session.finished()) {
        // Each frame gets the fixed step from the options, not measured time.
        session.frame(o.dt);
        // The margin absorbs rounding: ten double steps of 0.1 add up to just under 1, so without
        // it a picture asked for at 1 could come a frame late.
        if (session.gameTime() + 1e-9 >= o.screenshotAt) {
            std::string error;
            if (!lv::writePng(camera->capture(), o.screenshotFile, error)) {
                std::cerr << "lanternvale: " << error << '\n';
                return 1;
            }
            return 0;
        }
    }
    // Reached only when the session finishes before the requested time; no picture was written, so
    // this counts as a failure.
    std::cerr << "lanternvale: the run ended before --at " << o.screenshotAt << " s\n";
    return 1;
}

} // namespace

// Settles the options first, then runs the session in a window, headless up to a picture, or
// plainly headless. A bad command line returns 2, and a failed start returns the session's own
// status.
int main(int argc, char** argv) {
    lv::AppOptions options;
    std::string error;
    if (!lv::parseCommandLine(argc, argv, options, error)) {
        std::cerr << "lanternvale: " << error << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << lv::commandLineHelp();
        return 0;
    }
    if (options.validate) return validate(options);
    if (!options.headless && !hasDisplay()) {
        std::cerr << "lanternvale: no display found; running headless\n";
        // Has to be settled before the session is built from these options.
        options.headless = true;
    }
    // The built-in player starts a new game: unless told where, it plays in a folder of its own,
    // so a person's saved game is never overwritten.
    std::filesystem::path autoplayData;
    if (options.autoplay && options.dataDir.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lanternvale-autoplay.XXXXXX").string();
        // mkdtemp() overwrites the XXXXXX in place, so it needs the writable buffer, and tmpl then
        // holds the real folder name.
        if (::mkdtemp(tmpl.data())) options.dataDir = autoplayData = tmpl;
    }
    // Declared before the session and therefore destroyed after it, so the folder goes only when
    // the session no longer exists. dir is set only for the folder created above; one given in the
    // options is never deleted.
    struct RemoveAfter {
        std::filesystem::path dir;
        ~RemoveAfter() {
            // With an error_code, a file that cannot be deleted does not throw out of the
            // destructor.
            std::error_code ignored;
            if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
        }
    } removeAfter{autoplayData};
    lv::Session session(options, lv::registerGameComponents);
#ifdef LV_HAS_AUTOPLAY
    session.setAutopilot(lv::autoplay::makeAutoplay);
#endif
    if (!options.headless) session.setAudioOutput(lv::openAudioOutput);
    if (!session.start()) return session.startFailureStatus();
    try {
        if (!options.headless) {
            const int status = runWindowed(session);
            // A failure reported by the window loop takes precedence over the session's own
            // status.
            return status != 0 ? status : session.exitStatus();
        }
    } catch (const std::exception& e) {
        // The session has already started, so the headless paths below carry it on instead of
        // starting a new one.
        std::cerr << "lanternvale: cannot open the window (" << e.what() << "); running headless\n";
    }
    if (!options.screenshotFile.empty()) return runHeadlessWithScreenshot(session);
    return lv::runHeadless(session);
}
