// lanternvale: the game's one executable. See --help and README.md.
#include <cstdlib>
#include <iostream>

#include "GameComponents.h"
#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/PlatformModules.h"
#include "platform/app/Session.h"

namespace {

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

int validate(const lv::AppOptions& options) {
    lv::Session session(options, lv::registerGameComponents);
    lv::Engine& engine = session.engine();
    lv::Content content(engine, options.contentDir.empty() ? lv::defaultContentDir() : options.contentDir,
                        session.registry());
    lv::addPlatformAssetKinds(content);
    const auto problems = content.validateAll();
    for (const auto& p : problems)
        std::cout << p.text() << '\n';
    std::cout << (problems.empty() ? "content is valid: " : "content has problems: ") << problems.size()
              << " problem(s) in " << content.sceneCount() << " scene(s)\n";
    return problems.empty() ? 0 : 3;
}

} // namespace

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
        options.headless = true;
    }
    // The window comes with the renderer; until then every run is headless.
    options.headless = true;
    lv::Session session(options, lv::registerGameComponents);
    if (!session.start()) return session.startFailureStatus();
    return lv::runHeadless(session);
}
