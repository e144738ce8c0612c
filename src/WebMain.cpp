// lanternvale.html: the game in a browser page. The page (web/shell.html) mounts the browser's
// storage at /persist and passes its arguments (the page address's "args" parameter, else
// "--log -"); the content and the font are packed with the page.
#include <cstdlib>
#include <emscripten.h>
#include <iostream>
#include <memory>

#include "GameComponents.h"
#include "platform/app/AppOptions.h"
#include "platform/app/Session.h"
#include "platform/app/web/WebLoop.h"
#include "platform/audio/openal/AudioOutput.h"

namespace {

// The page runs until it is closed: main returns, the loop and the game live on.
std::unique_ptr<lv::Session> session;
std::unique_ptr<lv::WebLoop> loop;
std::string lastStatus;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* lv_web_status() {
    lastStatus = loop ? loop->status() : std::string("{}");
    return lastStatus.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lv_web_locate(const char* name) {
    lastStatus = loop && name ? loop->locate(name) : std::string("null");
    return lastStatus.c_str();
}

int main(int argc, char** argv) {
    lv::AppOptions options;
    options.contentDir = "/content";
    options.dataDir = "/persist/Lanternvale";
    std::string error;
    if (!lv::parseCommandLine(argc, argv, options, error)) {
        std::cerr << "lanternvale: " << error << '\n';
        return 2;
    }
    session = std::make_unique<lv::Session>(options, lv::registerGameComponents);
    session->setAudioOutput(lv::openAudioOutput);
    if (!session->start()) return session->startFailureStatus();
    try {
        lv::WebLoopSettings settings;
        // The page may ask for a lighter picture (its "scale" and "shadows" address parameters).
        settings.renderScale = EM_ASM_DOUBLE({ return Module.lvRenderScale || 1; });
        settings.shadowMapSize = EM_ASM_INT({ return Module.lvShadowMapSize || 1024; });
        loop = std::make_unique<lv::WebLoop>(*session, settings);
    } catch (const std::exception& e) {
        std::cerr << "lanternvale: " << e.what() << '\n';
        return 1;
    }
    loop->start();
    EM_ASM({
        if (Module.lvStarted) Module.lvStarted();
    });
    return 0;
}
