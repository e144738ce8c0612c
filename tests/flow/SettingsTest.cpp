// The options a player sets on the title: the music and effects volumes, the focus and the
// frame-rate cap apply at once, are kept in the preferences file, and come back at the next start
// and in every scene after it.
#include <gtest/gtest.h>

#include <fstream>

#include "flow/GameRun.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/DeviceService.h"
#include "platform/render/DepthOfField.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

using namespace lv;
using namespace lv::test;

namespace {

const std::string kPanel = "TitleCanvas/TitleUI/OptionsPanel/Panel/";

std::string slide(double t, const char* operation, double value) {
    return "{\"t\": " + std::to_string(t) + ", \"press\": {\"operation\": \"" + operation +
           "\", \"value\": " + std::to_string(value) + "}}";
}

float heard(GameRun& run, const char* clip) {
    return run.engine().service<AudioSystem>()->loudness(clip);
}
double cap(GameRun& run) {
    return run.engine().service<DeviceService>()->frameRateCap();
}
std::string capShown(GameRun& run) {
    return run.component<TextLabel>(kPanel + "FrameRateCap/Label").text;
}

TEST(Settings, SetOnTheTitleTheyApplyAtOnceAndComeBackAtTheNextStartAndInEveryScene) {
    GameRun run;
    run.start(1, {pressAt(1, "OptionButton"), slide(2, "MusicVolume", 0.25), slide(2.2, "EffectsVolume", 0.5),
                  slide(2.4, "Focus", 21.5), pressAt(2.6, "FrameRateCap"), pressAt(2.8, "FrameRateCap")});
    run.runUntil(1.9);
    EXPECT_NEAR(heard(run, "TitleTheme"), 0.8f, 1e-4f) << "at first everything at full volume";
    EXPECT_EQ(cap(run), 60);
    EXPECT_EQ(capShown(run), "Frame rate: at most 60");
    run.runUntil(2.1);
    EXPECT_NEAR(heard(run, "TitleTheme"), 0.2f, 1e-4f) << "the music follows its slider at once";
    run.runUntil(2.3);
    EXPECT_NEAR(run.engine().service<AudioSystem>()->groupVolume(SoundGroup::Effects), 0.5f, 1e-6f);
    EXPECT_NEAR(heard(run, "TitleTheme"), 0.2f, 1e-4f) << "the effects' slider leaves the music alone";
    run.runUntil(2.7);
    EXPECT_EQ(cap(run), 120);
    EXPECT_EQ(capShown(run), "Frame rate: at most 120");
    run.runUntil(2.9);
    EXPECT_EQ(cap(run), 0);
    EXPECT_EQ(capShown(run), "Frame rate: no cap");
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();

    // The next start of the game, with the options opened again.
    run.start(1, {pressAt(0.3, "OptionButton")});
    run.runFor(0.5);
    EXPECT_NEAR(heard(run, "TitleTheme"), 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(run.component<Slider>(kPanel + "MusicSlider").value, 0.25f);
    EXPECT_FLOAT_EQ(run.component<Slider>(kPanel + "EffectsSlider").value, 0.5f);
    EXPECT_FLOAT_EQ(run.component<Slider>(kPanel + "FocusSlider").value, 21.5f);
    EXPECT_FLOAT_EQ(run.component<DepthOfField>("Backdrop/MainCamera").focusDistance, 21.5f);
    EXPECT_EQ(cap(run), 0);
    EXPECT_EQ(capShown(run), "Frame rate: no cap");

    // A level started on its own keeps them too: its music plays at a quarter of its volume.
    run.start(4);
    run.runFor(1.5);
    EXPECT_NEAR(heard(run, "RainbowTheme"), 0.7f * 0.25f, 1e-3f);
    EXPECT_NEAR(run.engine().service<AudioSystem>()->groupVolume(SoundGroup::Effects), 0.5f, 1e-6f);
    EXPECT_EQ(cap(run), 0);
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();
}

TEST(Settings, AHandEditedValueThatIsNoVolumeIsToldAndFullVolumeKept) {
    GameRun run;
    {
        PreferenceStore prefs(run.dataDir(), [](const std::string&) {});
        prefs.setString("MusicVolume", "loud");
        prefs.setString("EffectsVolume", "7");
    }
    run.start(1);
    run.runFor(0.5);
    EXPECT_NEAR(heard(run, "TitleTheme"), 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(run.engine().service<AudioSystem>()->groupVolume(SoundGroup::Effects), 1.0f);
    ASSERT_EQ(run.problems().size(), 2u);
    EXPECT_NE(run.problems()[0].find("MusicVolume 'loud'"), std::string::npos) << run.problems()[0];
    EXPECT_NE(run.problems()[1].find("EffectsVolume '7'"), std::string::npos) << run.problems()[1];
}

} // namespace
