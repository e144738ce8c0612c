// A scene change from the title that cannot happen (a save from an older build list, a broken
// scene file) brings the title back instead of leaving the player on a black screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "GameComponents.h"
#include "flow/GameSceneManager.h"
#include "localization/LanguageManager.h"
#include "localization/UpdateCaller.h"
#include "platform/app/AppOptions.h"
#include "platform/app/Session.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/SaveStore.h"
#include "platform/ui/UiImage.h"

using namespace lv;
using ::testing::HasSubstr;

namespace {

// Sets up a title whose next scene cannot load, presses a button through the input script and
// looks at the title just before the load fails, just after, and seconds later. SetUp prepares the
// save, the content and the script on disk before the session starts, since the session is given
// their paths. A log sink gathers the errors meanwhile. The test then asks for a start over, which
// succeeds or fails depending on whether the content itself is broken.
constexpr double kDt = 1.0 / 60.0;
constexpr const char* kTitleMenu = "TitleCanvas/TitleUI";

struct FailedLoadCase {
    const char* name;
    int saved;               // the save found at start, or kNoSave
    const char* brokenScene; // a scene file of the content copy made unreadable, or nullptr
    const char* button;      // the title's button pressed at 1 s
    double loadAt;           // when the load is asked for: the button's wait after 1 s
    const char* reason;      // what the error says
    int afterStartOver;      // the scene active once start over has had its 2 s
};
// Must differ from every index a case saves; -1 would not do, as one case saves just that.
constexpr int kNoSave = -1000;

// Found by GoogleTest through the argument's type, so a failure shows the case's name and not the
// raw bytes of the struct.
void PrintTo(const FailedLoadCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedLoadFromTheTitle : public ::testing::TestWithParam<FailedLoadCase> {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X's, so it needs a string of its own that can
        // be changed.
        std::string pattern = (std::filesystem::temp_directory_path() / "lv-failedload-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        const FailedLoadCase& c = GetParam();
        std::string content = LV_CONTENT_DIR;
        if (c.brokenScene) {
            content = (dir_ / "content").string();
            // The whole content is copied because one file in it gets overwritten, and the real
            // folder must stay as it is for other tests.
            std::filesystem::copy(LV_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
            // Opening the stream empties the old file. The JSON breaks off inside the objects
            // array, so it cannot be parsed.
            std::ofstream(dir_ / "content" / "scenes" / c.brokenScene)
                << "{\"name\": \"Opening\", \"objects\": [";
        }
        if (c.saved != kNoSave) save().saveInt(c.saved, "levelToLoad");
        // The stream is a temporary that closes at the end of the statement, so the script is
        // complete on disk before the session is made.
        std::ofstream(dir_ / "input.jsonl")
            << "{\"t\": 1, \"press\": {\"operation\": \"" << c.button << "\"}}\n";

        // These two are static and outlive a session, so what an earlier test in this process left
        // there must go.
        LanguageManager::nowLoc = Location::English;
        UpdateCaller::OnUpdate.clear();
        AppOptions options;
        options.headless = true;
        options.contentDir = content;
        options.dataDir = (dir_ / "data").string();
        options.scene = 1;
        options.dt = kDt;
        options.systemLanguage = "English";
        options.inputScript = (dir_ / "input.jsonl").string();
        session_ = std::make_unique<Session>(options, registerGameComponents);
        // Added before start, so that errors during the start are caught as well and make the
        // check for an empty list fail.
        session_->engine().log().addSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors_.emplace_back(text);
        });
        ASSERT_TRUE(session_->start());
    }
    void TearDown() override {
        // The session goes first, while its folder and errors_ still exist: its log sink writes to
        // errors_, which is declared after session_ and would otherwise be destroyed before it.
        session_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Opens a new store on the data folder at each call, so the test does not depend on the
    // session's own store. It also works before there is a session.
    SaveStore save() const {
        return SaveStore(dir_ / "data", [](const std::string&) {});
    }
    Engine& engine() { return session_->engine(); }
    void runUntil(double t) {
        // Summed frame times can end a hair below t; without the small margin that would cost one
        // extra frame, which matters to checks placed a frame or two from the failure.
        while (engine().time().realTime + 1e-9 < t)
            session_->frame(kDt);
    }
    SceneObject& object(const std::string& path) {
        SceneObject* o = engine().findByPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }

    std::filesystem::path dir_;
    std::unique_ptr<Session> session_;
    std::vector<std::string> errors_;
};

TEST_P(FailedLoadFromTheTitle, BringsTheMenuBackWithTheFadeInAndTheMusic) {
    const FailedLoadCase& c = GetParam();
    const double failsAt = 1 + c.loadAt;
    // One frame before the load is due. A press at 1 s with a wait of 8 s fails at 9 s, so this
    // stops just short of 9.
    runUntil(failsAt - kDt);
    ASSERT_FALSE(object(kTitleMenu).activeInHierarchy()) << "the menu went away with the press";
    ASSERT_TRUE(object("FadeOverlays/FadeOut").activeInHierarchy());
    ASSERT_TRUE(errors_.empty());

    runUntil(failsAt + 2 * kDt);
    EXPECT_EQ(engine().activeScene().index, 1);
    // More errors may follow; only the first has to give the reason.
    ASSERT_GE(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], HasSubstr(c.reason));
    EXPECT_TRUE(object(kTitleMenu).activeInHierarchy());
    EXPECT_FALSE(object("FadeOverlays/FadeOut").activeInHierarchy());
    auto& fadeIn = *object("FadeOverlays/FadeIn").getComponent<UiImage>();
    EXPECT_GT(fadeIn.colour.a, 0.9f) << "the fade-in starts again from black";
    auto& music = *object("TitleMusic").getComponent<AudioSource>();
    EXPECT_TRUE(music.isPlaying());

    runUntil(failsAt + 3);
    EXPECT_LT(fadeIn.colour.a, 0.01f) << "and clears";
    runUntil(failsAt + 5);
    EXPECT_NEAR(music.volume(), 0.8f, 1e-4f) << "the title music is back at its volume";
    if (c.saved != kNoSave) {
        EXPECT_TRUE(save().exists("levelToLoad")) << "the save is kept";
        EXPECT_EQ(save().loadInt("levelToLoad"), c.saved);
    }

    // Not stuck: the menu's start over runs as ever (and fails as gently once more).
    GameSceneManager::Instance->ResetStartButton();
    EXPECT_FALSE(object(kTitleMenu).activeInHierarchy());
    // Start over waits 2 s before it loads, and the three frames leave room for the load and, in
    // the broken case, for the return to the title.
    runUntil(failsAt + 5 + 2 + 3 * kDt);
    EXPECT_EQ(engine().activeScene().index, c.afterStartOver);
    if (c.afterStartOver == 1) {
        EXPECT_TRUE(object(kTitleMenu).activeInHierarchy());
    }
}

// The two bad saves leave the content whole, so start over reaches scene 2. With the broken
// Opening.json it meets the same file again and ends on the title, scene 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedLoadFromTheTitle,
    ::testing::Values(FailedLoadCase{"ContinueToAnIndexPastTheBuildList", 999, nullptr, "LoadButton", 8,
                                     "there is no scene 999 in build.json", 2},
                      FailedLoadCase{"ContinueToANegativeIndex", -1, nullptr, "LoadButton", 8,
                                     "there is no scene -1 in build.json", 2},
                      FailedLoadCase{"NewGameIntoABrokenSceneFile", kNoSave, "Opening.json", "StartButton", 2,
                                     "scenes/Opening.json", 1}),
    [](const ::testing::TestParamInfo<FailedLoadCase>& info) { return std::string(info.param.name); });

} // namespace
