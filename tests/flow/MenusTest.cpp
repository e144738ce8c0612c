// The title's panels and the options: what each control does on screen.
#include <gtest/gtest.h>

#include "support/GameRun.h"
#include "platform/render/DepthOfField.h"
#include "platform/ui/TextLabel.h"

using namespace lv;
using namespace lv::test;

namespace {
// Starts the game on the title with a script of timed presses, then stops about 0.1 s after a
// press to see what it changed. The script is fixed at the start, so a test only moves the clock
// and reads panels, components or the log.
const std::string kPanels = "TitleCanvas/TitleUI/";
}

TEST(Menus, OptionsAndAboutOpenAndCloseFromTheirButtons) {
    GameRun run;
    run.start(1, {pressAt(1, "OptionButton"), pressPathAt(2, kPanels + "OptionsPanel/Panel/Close"),
                  pressAt(3, "AboutButton"), pressPathAt(4, kPanels + "AboutPanel/Panel/Close")});
    run.runUntil(1.1);
    EXPECT_TRUE(run.shows(kPanels + "OptionsPanel"));
    run.runUntil(2.1);
    EXPECT_FALSE(run.shows(kPanels + "OptionsPanel"));
    run.runUntil(3.1);
    EXPECT_TRUE(run.shows(kPanels + "AboutPanel"));
    run.runUntil(4.1);
    EXPECT_FALSE(run.shows(kPanels + "AboutPanel"));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();
}

TEST(Menus, TheFocusSliderSetsTheMainCamerasDepthOfField) {
    GameRun run;
    // Written out as JSON because pressAt has no way to pass a value. The options are opened
    // first, as the slider is set from there.
    run.start(1, {pressAt(1, "OptionButton"), R"({"t": 2, "press": {"operation": "Focus", "value": 21.5}})"});
    run.runUntil(2.1);
    EXPECT_FLOAT_EQ(run.component<DepthOfField>("Backdrop/MainCamera").focusDistance, 21.5f);
}

TEST(Menus, TheFrameRateSwitchShowsOneDecimalAndClearsWhenOff) {
    GameRun run;
    run.start(1, {pressAt(1, "OptionButton"), pressAt(2, "ViewFpsButton"), pressAt(3, "ViewFpsButton")});
    auto& label = run.component<TextLabel>("TitleCanvas/FpsReadout");
    run.runUntil(1.9);
    EXPECT_EQ(label.text, "");
    run.runUntil(2.1);
    // Follows from the run's fixed frame time of 1/60 s, not from the speed of the machine.
    EXPECT_EQ(label.text, "60.0");
    run.runUntil(3.1);
    EXPECT_EQ(label.text, "");
}

TEST(Menus, TheWebSiteButtonAsksForOurAddressAndQuitEndsTheGame) {
    GameRun run;
    run.start(1, {pressAt(1, "AboutButton"), pressAt(2, "Website"), pressAt(3, "GameQuit")});
    run.runUntil(2.1);
    // The request is recognised by its exact log line, and the count of 1 also rules out a second
    // one.
    EXPECT_EQ(run.count("open web address: https://lanternvale.example/"), 1);
    EXPECT_FALSE(run.engine().quitRequested());
    run.runUntil(3.1);
    EXPECT_TRUE(run.engine().quitRequested());
}
