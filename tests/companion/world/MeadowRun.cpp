/*
 * Starts a whole session on the tutorial meadow from a temporary input script and steps it by the
 * clock. The constructor writes the script, starts the session and collects its warnings and
 * errors; runTo then moves time on, and the lookups throw instead of returning null.
 */
#include "companion/world/MeadowRun.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "GameComponents.h"

namespace lv::test {

namespace {
// The tutorial opens 5 s into the scene and holds the player until its three pages are read.
constexpr const char* kReadTheTutorial = R"({"t": 5.3, "press": {"operation": "TutorialButton1"}}
{"t": 5.6, "press": {"operation": "TutorialButton2"}}
{"t": 5.9, "press": {"operation": "TutorialButton3"}}
)";

} // namespace

MeadowRun::MeadowRun(const std::string& script, const std::string& systemLanguage)
    : scriptFile_((folder_ / "meadow.input").string()) {
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the session is built.
    std::ofstream(scriptFile_) << kReadTheTutorial << script << '\n';
    AppOptions options;
    options.headless = true;
    options.contentDir = LV_CONTENT_DIR;
    options.dataDir = (folder_ / "data").string();
    options.scene = kMeadowScene;
    options.inputScript = scriptFile_;
    options.systemLanguage = systemLanguage;
    session_ = std::make_unique<Session>(options, registerGameComponents);
    session_->engine().log().keepHistory(100000);
    // The sink holds its own share of the list, so logging stays valid however long the engine
    // lives.
    session_->engine().log().addSink(
        [problems = problems_](LogLevel level, std::string_view text) {
            problems->push_back(std::string(logLevelName(level)) + ": " + std::string(text));
        },
        LogLevel::Warning);
    if (!session_->start()) ADD_FAILURE() << "the tutorial meadow did not start";
}

MeadowRun::~MeadowRun() {
    session_.reset();
}

PlayerControl& MeadowRun::player() const {
    PlayerControl* p = PlayerControl::Instance.get();
    if (!p) throw std::runtime_error("the meadow has no player");
    return *p;
}

SceneObject& MeadowRun::object(const std::string& path) const {
    SceneObject* o = session_->engine().findByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

void MeadowRun::runTo(double t) {
    // The tolerance absorbs rounding in the summed frame times, which could otherwise cost an
    // extra frame. A time already passed runs nothing.
    while (now() + 1e-9 < t)
        session_->frame(kFrame);
}

int MeadowRun::countLogged(const std::string& line) const {
    const auto& h = session_->engine().log().history();
    return int(std::count(h.begin(), h.end(), line));
}

} // namespace lv::test
