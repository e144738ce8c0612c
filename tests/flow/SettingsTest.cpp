// The options a player sets: each slider moved by a press changes what the game does at once, and
// the next start of the game finds it as it was left.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameRun.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/FrameRateCap.h"
#include "platform/render/DepthOfField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

using namespace lv;
using namespace lv::test;

namespace {

// The title and the pause menu have sliders of the same names, so a test adds the name to one of
// these prefixes; the closing slash is needed for that.
const std::string kTitlePanel = "TitleCanvas/TitleUI/OptionsPanel/Panel/";
const std::string kPausePanel = "GameSystems/HudCanvas/PauseMenu/OptionsPanel/Panel/";

// Writes one script line by hand: slideAt(2, "A/B", 0.25f) gives {"t": 2, "press": {"path": "A/B",
// "value": 0.25}}. The path goes in unescaped, so it must hold no quotes or backslashes.
std::string slideAt(double t, const std::string& path, float value) {
    std::ostringstream line;
    line << R"({"t": )" << t << R"(, "press": {"path": ")" << path << R"(", "value": )" << value << "}}";
    return line.str();
}

// What the silent back-end plays the clip at now, or -1 when it is not sounding.
float heard(GameRun& run, const std::string& clip) {
    // The cast is to a reference, so under another back-end it throws and does not pass for
    // silence.
    auto& silent = dynamic_cast<SilentAudioBackend&>(run.engine().service<AudioSystem>()->backend());
    for (const auto& [id, voice] : silent.sounding())
        if (voice.clip == clip) return voice.volume;
    // No volume is negative, so -1 stays apart from 0, which is a clip that sounds but is turned
    // all the way down.
    return -1;
}

int cap(GameRun& run) {
    return run.engine().service<FrameRateCap>()->get();
}

void writePreferences(const GameRun& run, const std::string& text) {
    // A stream does not create missing folders, and opening the file would fail without a word.
    std::filesystem::create_directories(run.dataDir());
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the game starts and reads it.
    std::ofstream(run.dataDir() / "preferences.txt") << text;
}

std::string preferences(const GameRun& run) {
    std::ifstream in(run.dataDir() / "preferences.txt");
    // A file that does not exist reads as an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(Settings, EachTitleSliderActsAtOnceAndTheNextStartKeepsIt) {
    GameRun run;
    // The presses are a second apart and the checks follow each by a tenth, so a change can be put
    // down to a single slider.
    run.start(1, {pressAt(1, "OptionButton"), slideAt(2, kTitlePanel + "MusicSlider", 0.25f),
                  slideAt(3, kTitlePanel + "EffectsSlider", 0.5f),
                  slideAt(4, kTitlePanel + "FocusSlider", 21.5f),
                  slideAt(5, kTitlePanel + "FrameCapSlider", 90)});
    // The title's theme is music (0.8 authored), the night wind an effect (0.5 authored).
    run.runUntil(1.5);
    EXPECT_FLOAT_EQ(heard(run, "TitleTheme"), 0.8f);
    EXPECT_FLOAT_EQ(heard(run, "NightWind"), 0.5f);
    EXPECT_EQ(cap(run), 60);
    EXPECT_EQ(run.component<TextLabel>(kTitlePanel + "FrameCapValue").text, "60");

    run.runUntil(2.1);
    // What is heard is the authored volume times the slider: 0.8 × 0.25 = 0.2. The wind is checked
    // too, since the music slider must not touch effects; at 3 s it becomes 0.5 × 0.5 = 0.25 and
    // the music stays.
    EXPECT_FLOAT_EQ(heard(run, "TitleTheme"), 0.2f);
    EXPECT_FLOAT_EQ(heard(run, "NightWind"), 0.5f);
    run.runUntil(3.1);
    EXPECT_FLOAT_EQ(heard(run, "NightWind"), 0.25f);
    EXPECT_FLOAT_EQ(heard(run, "TitleTheme"), 0.2f);
    run.runUntil(4.1);
    EXPECT_FLOAT_EQ(run.component<DepthOfField>("Backdrop/MainCamera").focusDistance, 21.5f);
    run.runUntil(5.1);
    EXPECT_EQ(cap(run), 90);
    EXPECT_EQ(run.component<TextLabel>(kTitlePanel + "FrameCapValue").text, "90");
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();

    // The second start has no script. It shares nothing with the first but the data folder and
    // process-wide state, so these values come from what was stored.
    run.start(1);
    run.runUntil(0.5);
    EXPECT_FLOAT_EQ(heard(run, "TitleTheme"), 0.2f);
    EXPECT_FLOAT_EQ(heard(run, "NightWind"), 0.25f);
    EXPECT_FLOAT_EQ(run.component<DepthOfField>("Backdrop/MainCamera").focusDistance, 21.5f);
    EXPECT_EQ(cap(run), 90);
    // The panel opens on the values the player left.
    EXPECT_FLOAT_EQ(run.component<Slider>(kTitlePanel + "MusicSlider").value, 0.25f);
    EXPECT_FLOAT_EQ(run.component<Slider>(kTitlePanel + "EffectsSlider").value, 0.5f);
    EXPECT_FLOAT_EQ(run.component<Slider>(kTitlePanel + "FocusSlider").value, 21.5f);
    EXPECT_FLOAT_EQ(run.component<Slider>(kTitlePanel + "FrameCapSlider").value, 90);
    EXPECT_EQ(run.component<TextLabel>(kTitlePanel + "FrameCapValue").text, "90");
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();

    const std::string file = preferences(run);
    // The line break is part of what is searched for, so that 0.5 is not found in a longer number
    // such as 0.55.
    for (const char* line :
         {"MusicVolume=0.25\n", "EffectsVolume=0.5\n", "DepthOfFieldFocus=21.5\n", "FrameRateCap=90\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;
}

TEST(Settings, ThePauseMenusOptionsWorkInAPlayableSceneAndReachTheTitle) {
    GameRun run;
    // The tutorial meadow opens its first page after 5 s; the options are used before that.
    run.start(3,
              {pressAt(1, "PauseButton"), pressPathAt(1.5, "GameSystems/HudCanvas/PauseMenu/Panel/Options"),
               slideAt(2, kPausePanel + "MusicSlider", 0.5f), slideAt(2.5, kPausePanel + "EffectsSlider", 0),
               slideAt(3, kPausePanel + "FocusSlider", 8), slideAt(3.5, kPausePanel + "FrameCapSlider", 30),
               pressPathAt(4, kPausePanel + "Korean")});
    run.runUntil(1.6);
    EXPECT_TRUE(run.shows(kPausePanel));
    EXPECT_FLOAT_EQ(run.component<Slider>(kPausePanel + "FocusSlider").value, 5.5f)
        << "with nothing stored the focus slider shows the player camera's own focus";
    run.runUntil(2.1);
    // Half of the authored volume again: 0.35 here means that the meadow's theme is authored at
    // 0.7.
    EXPECT_FLOAT_EQ(heard(run, "MeadowTheme"), 0.35f);
    run.runUntil(3.1);
    EXPECT_FLOAT_EQ(run.component<DepthOfField>("Player/CameraAnchor/MainCamera").focusDistance, 8);
    run.runUntil(4.1);
    EXPECT_EQ(cap(run), 30);
    EXPECT_EQ(LanguageManager::nowLoc, Location::Korean);
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();

    // The title, started afresh, plays its theme at half and the wind not at all.
    run.start(1);
    // Settings made in the meadow's pause menu are read by the title's own objects: the theme
    // gives 0.8 × 0.5 = 0.4, and the focus goes to a different camera.
    run.runUntil(0.5);
    EXPECT_FLOAT_EQ(heard(run, "TitleTheme"), 0.4f);
    // Zero and not -1: the wind still plays, at no volume.
    EXPECT_FLOAT_EQ(heard(run, "NightWind"), 0);
    EXPECT_FLOAT_EQ(run.component<DepthOfField>("Backdrop/MainCamera").focusDistance, 8);
    EXPECT_EQ(cap(run), 30);
    EXPECT_EQ(LanguageManager::nowLoc, Location::Korean);
}

TEST(Settings, ABadStoredValueIsReportedAndLeftAloneWhileTheRestApply) {
    struct Case {
        const char* name;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"a volume that is a word", "MusicVolume", "loud"},
        {"a volume above full", "EffectsVolume", "1.5"},
        {"a volume that is not a number at all", "MusicVolume", "nan"},
        {"a volume with trailing text", "EffectsVolume", "0.5dB"},
        {"a focus at zero", "DepthOfFieldFocus", "0"},
        {"a negative focus", "DepthOfFieldFocus", "-3"},
        {"a cap with a fraction", "FrameRateCap", "60.5"},
        {"a cap too low to play at", "FrameRateCap", "5"},
        {"an empty cap", "FrameRateCap", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case, so that a setting stored in one cannot decide the next.
        GameRun run;
        const std::string bad = std::string(c.key) + "=" + c.value + "\n";
        // One good setting beside the bad one still applies.
        const std::string good =
            std::string(c.key) == "FrameRateCap" ? "MusicVolume=0.5\n" : "FrameRateCap=45\n";
        // The language is stored as well, so this start does not choose one from the device. The
        // bad line stands between two good ones, which shows that reading goes on after it.
        writePreferences(run, "Language=English\n" + bad + good);
        run.start(1);
        run.runUntil(0.5);

        int reports = 0;
        for (const std::string& p : run.problems())
            reports += p.find(std::string("stored ") + c.key + " '" + c.value + "'") != std::string::npos;
        // More than one report is accepted, since several readers may meet the same bad value.
        EXPECT_GE(reports, 1) << "reported, naming the key and the value";
        // The good setting tells which key was bad. Here it was the cap, which stays at its
        // default of 60 while the music follows its stored half: 0.8 × 0.5 = 0.4.
        if (good == "MusicVolume=0.5\n") {
            EXPECT_EQ(cap(run), 60);
            EXPECT_FLOAT_EQ(heard(run, "TitleTheme"), 0.4f);
        } else {
            // Here a volume or the focus was bad. The stored cap of 45 applies, and the theme, the
            // wind and the camera all keep their authored values, whichever of them the bad line
            // named.
            EXPECT_EQ(cap(run), 45);
            EXPECT_FLOAT_EQ(heard(run, "TitleTheme"), 0.8f);
            EXPECT_FLOAT_EQ(run.component<DepthOfField>("Backdrop/MainCamera").focusDistance, 12);
            EXPECT_FLOAT_EQ(heard(run, "NightWind"), 0.5f);
        }
        EXPECT_NE(preferences(run).find(bad), std::string::npos) << "the file keeps the line as it was";
    }
}
