// The scene flow as a player meets it: the real scenes, headless, driven by scripted presses.
#include <gtest/gtest.h>

#include "support/GameRun.h"
#include "flow/GameSceneManager.h"
#include "flow/TutorialScreen.h"
#include "platform/ui/UiImage.h"

using namespace lv;
using namespace lv::test;

namespace {
// The paths here name objects in the title scene. In playable areas and in the ending the same
// overlay hangs under GameSystems or StorySystems, so the tests of those scenes spell out the
// longer path.
const char* kTitleMenuPath = "TitleCanvas/TitleUI";
const char* kFadeOut = "FadeOverlays/FadeOut";
// Tolerances and single steps are given in frames of the harness, so they follow if its time step
// changes.
constexpr double kFrameSeconds = GameRun::kDt;
} // namespace

// The press comes at 3 s, so the story is due at 5 s. State is read just before the press, one
// frame after it, and then frame by frame until the scene index changes.
TEST(SceneFlow, NewGameHidesTheMenuFadesTheMusicAndOpensTheStoryTwoSecondsLater) {
    GameRun run;
    run.start(0, {pressAt(3, "StartButton")});
    run.runUntil(2.9);
    ASSERT_EQ(run.sceneIndex(), 1);
    EXPECT_TRUE(run.shows(kTitleMenuPath));
    EXPECT_FALSE(run.shows(kFadeOut));
    auto& music = run.component<AudioSource>("TitleMusic");
    ASSERT_FLOAT_EQ(music.volume(), 0.8f);

    // One frame past the press is enough for the click to be handled, while the scene itself still
    // has almost two seconds to run.
    run.runUntil(3.0 + kFrameSeconds);
    EXPECT_FALSE(run.shows(kTitleMenuPath));
    EXPECT_TRUE(run.shows(kFadeOut));

    // The music steps down by 0.022 at a time while the story loads.
    std::vector<float> steps;
    float last = music.volume();
    EXPECT_LT(last, 0.8f);
    float darkness = 0;
    // The limit of 6 s ends the loop even if the story never opens. The music belongs to the
    // title, so the loop leaves before touching it again once the index has changed, and darkness
    // keeps the overlay's alpha from before the last frame.
    while (run.sceneIndex() == 1 && run.now() < 6) {
        darkness = run.component<UiImage>(kFadeOut).colour.a;
        run.runFor(kFrameSeconds);
        if (run.sceneIndex() != 1) break;
        // Frames in which the volume stands still are skipped, so the list holds real steps and
        // not zeros. The drop before the loop is not in it. From 0.8 a fade of 0.022 a step has
        // room for about 36 steps, so asking for more than 10 leaves a wide margin.
        if (music.volume() != last) steps.push_back(last - music.volume());
        last = music.volume();
    }
    ASSERT_GT(steps.size(), 10u);
    for (float step : steps)
        EXPECT_NEAR(step, 0.022f, 1e-5f);

    // Press at 3 s plus a wait of 2 s gives 5 s. The margin of two and a half frames covers the
    // frame that handles the press and the one that opens the scene.
    EXPECT_NEAR(run.sceneStartTime(2), 5.0, 2.5 * kFrameSeconds);
    EXPECT_GT(darkness, 0.9f) << "the screen had gone dark";
    EXPECT_FALSE(run.saved()) << "nothing is saved until a scene with a SaveManager begins";
    run.runFor(kFrameSeconds);
    ASSERT_TRUE(run.saved());
    EXPECT_EQ(run.savedScene(), 2);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();
}

// One GameRun is started twice: the first start leaves a save of scene 2 behind and the second
// finds it. Script times and run times count from zero again at the second start.
TEST(SceneFlow, ALaterStartContinuesFromTheSaveEightSecondsAfterContinue) {
    GameRun run;
    run.start(0, {pressAt(3, "StartButton")});
    run.runUntil(5.5);
    ASSERT_EQ(run.savedScene(), 2);

    run.start(0, {pressAt(3, "LoadButton")});
    run.runUntil(3.0 + kFrameSeconds);
    EXPECT_FALSE(run.shows(kTitleMenuPath));
    EXPECT_TRUE(run.shows(kFadeOut));
    // The target is already known at the press, eight seconds before the load that uses it.
    EXPECT_EQ(run.component<GameSceneManager>("TitleSystems").levelToLoad, 2);
    // Press at 3 s plus 8 s gives 11 s; the checks at 10.9 and 11.2 close in on that moment from
    // both sides.
    run.runUntil(10.9);
    EXPECT_EQ(run.sceneIndex(), 1);
    run.runUntil(11.2);
    EXPECT_EQ(run.sceneIndex(), 2);
    EXPECT_NEAR(run.sceneStartTime(2), 11.0, 2.5 * kFrameSeconds);
}

TEST(SceneFlow, ContinueWithoutASaveDoesNothing) {
    GameRun run;
    run.start(0, {pressAt(3, "LoadButton")});
    // A Continue that worked would have loaded by 11 s, so at 12 s an unchanged title means that
    // the press had no effect.
    run.runUntil(12);
    EXPECT_EQ(run.sceneIndex(), 1);
    EXPECT_TRUE(run.shows(kTitleMenuPath));
    EXPECT_FALSE(run.shows(kFadeOut));
}

TEST(SceneFlow, NewGameOverASaveAsksFirstKeepClosesTheWarningStartOverDeletesTheSave) {
    GameRun run;
    run.saveScene(5);
    // The script goes through the warning twice: it opens at 3 s and is refused at 3.5 s, then
    // opens at 4 s and is accepted at 4.5 s. Saved scene 5 differs from scene 2, so continuing and
    // starting over cannot be confused.
    run.start(0, {pressAt(3, "StartButton"), pressAt(3.5, "DontReset"), pressAt(4, "StartButton"),
                  pressAt(4.5, "ResetStartButton")});
    const std::string warning = std::string(kTitleMenuPath) + "/ResetWarning";
    run.runUntil(3.2);
    EXPECT_TRUE(run.shows(warning));
    EXPECT_TRUE(run.shows(kTitleMenuPath)) << "asking hides nothing";
    EXPECT_FALSE(run.shows(kFadeOut));
    run.runUntil(3.7);
    EXPECT_FALSE(run.shows(warning));
    EXPECT_EQ(run.savedScene(), 5);

    run.runUntil(4.2);
    EXPECT_TRUE(run.shows(warning));
    run.runUntil(4.6);
    EXPECT_FALSE(run.saved());
    EXPECT_FALSE(run.shows(kTitleMenuPath));
    EXPECT_TRUE(run.shows(kFadeOut));
    // The two seconds count from the accepted warning, not from the Start press: 4.5 + 2 = 6.5, so
    // 6.45 is still the title and 6.6 the story. In between there is no save at all, since the old
    // one went at once and scene 2 writes the new one.
    run.runUntil(6.45);
    EXPECT_EQ(run.sceneIndex(), 1);
    EXPECT_FALSE(run.saved());
    run.runUntil(6.6);
    EXPECT_EQ(run.sceneIndex(), 2) << "a new game opens scene 2 whatever was saved";
    EXPECT_EQ(run.savedScene(), 2);
}

TEST(SceneFlow, ContinueWithTheTitleSavedReloadsTheTitleAfterEightSeconds) {
    GameRun run;
    run.saveScene(1);
    run.start(0, {pressAt(3, "LoadButton")});
    run.runUntil(11.2);
    // The index is 1 before and after the reload, so it cannot show that anything happened. The
    // list of opened scenes can: the starting scene 0, the title, and the title again.
    ASSERT_EQ(run.scenes.size(), 3u);
    EXPECT_EQ(run.scenes.back().index, 1);
    EXPECT_NEAR(run.scenes.back().time, 11.0, 2.5 * kFrameSeconds);
}

TEST(SceneFlow, ReturningToTheTitleKeepsTheFirstNightWindAndNoSecond) {
    GameRun run;
    // Start at 1 s opens the story at 3 s, and NextScene at 4 s opens the meadow. Pausing at 5 s
    // comes well before the meadow's first tutorial page, which would be due around 9 s.
    run.start(1, {pressAt(1, "StartButton"), pressAt(4, "NextScene"), pressAt(5, "PauseButton"),
                  pressAt(5.5, "ExitToMenuButton"), pressAt(6, "HomeButton")});
    run.runFor(0.5);
    // The address taken in the first title is compared after the round trip, which tells a
    // surviving object from a new one of the same name.
    SceneObject* first = run.object("Ambience");
    ASSERT_NE(first, nullptr);
    run.runUntil(6.5);
    ASSERT_EQ(run.sceneIndex(), 1);
    ASSERT_EQ(run.scenes.size(), 4u) << "title, opening, tutorial meadow, title";
    int winds = 0;
    // A lookup by name gives one object even if there are two, so the roots are counted, with the
    // comparison adding 0 or 1.
    for (SceneObject* root : run.engine().roots())
        winds += root->name() == "Ambience";
    EXPECT_EQ(winds, 1);
    EXPECT_EQ(run.object("Ambience"), first);
    EXPECT_TRUE(first->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(run.engine().time().timeScale, 1) << "going home from the pause menu resumes time";
}

// The sequence starts at 1 s and runs for one second before the pause at 2 s. Nothing of its wait
// passes until 6 s, and the remaining seven seconds end at 13 s. The harness clock goes on while
// timeScale is 0, or the second PauseButton press would never come.
TEST(SceneFlow, PausingDuringAFinalesWaitHoldsTheLoadUntilTheGameResumes) {
    GameRun run;
    run.start(3, {pressAt(2, "PauseButton"), pressAt(6, "PauseButton")});
    run.runUntil(1);
    // What a finale does: run the manager's sequence on a component of its own.
    SceneObject* finale = run.engine().createObject("Finale");
    // A bare component is host enough for the sequence; the manager supplies the steps and the
    // finale's component runs them.
    auto* goal = finale->addComponent<Component>();
    auto& manager = run.component<GameSceneManager>("GameSystems");
    goal->startSequence("LoadNextSceneForMap", manager.LoadNextSceneForMap());
    EXPECT_TRUE(run.shows("GameSystems/FadeOverlays/FadeOut"));

    run.runUntil(2.1);
    EXPECT_TRUE(manager.isPaused);
    EXPECT_EQ(run.engine().time().timeScale, 0);
    run.runUntil(12.8); // 8 s of game time need until 13 s: 4 s were paused
    EXPECT_EQ(run.sceneIndex(), 3);
    run.runUntil(13.2);
    EXPECT_EQ(run.sceneIndex(), 4);
    EXPECT_NEAR(run.sceneStartTime(4), 13.0, 3 * kFrameSeconds);
}

TEST(SceneFlow, TheTutorialMeadowOpensItsFirstPageAfterFiveSecondsAndThePagesLeadToPlay) {
    GameRun run;
    // The stick is pushed forward from 1 s on, so a player standing still at 4.9 s is being held
    // and not just left without input. The starting position is read at 0.5 s, before the push.
    run.start(3, {R"({"t": 1, "joystick": "Movement", "x": 0, "y": 1})", pressAt(6, "TutorialButton1"),
                  pressAt(7, "TutorialButton2"), pressAt(8, "TutorialButton3")});
    const std::string pages = "GameSystems/HudCanvas/Tutorial/Page";
    run.runUntil(0.5);
    const float startZ = run.required("Player").position().z;
    run.runUntil(4.9);
    EXPECT_FALSE(run.shows(pages + "1"));
    EXPECT_NEAR(run.required("Player").position().z, startZ, 0.01f) << "the player waits for the pages";
    run.runUntil(5.1);
    EXPECT_TRUE(run.shows(pages + "1"));
    run.runUntil(6.1);
    EXPECT_FALSE(run.shows(pages + "1"));
    EXPECT_TRUE(run.shows(pages + "2"));
    run.runUntil(7.1);
    EXPECT_TRUE(run.shows(pages + "3"));
    run.runUntil(8.1);
    for (const char* n : {"1", "2", "3"})
        EXPECT_FALSE(run.shows(pages + n));
    EXPECT_EQ(run.engine().time().timeScale, 1);
    EXPECT_FALSE(run.component<GameSceneManager>("GameSystems").isPaused);
    run.runUntil(9);
    EXPECT_GT(run.required("Player").position().z, startZ + 2) << "released, the player walks on the push";
}

TEST(SceneFlow, OtherAreasNeverOpenTheTutorialByThemselves) {
    GameRun run;
    run.start(4);
    // Eight seconds is well past the 5 s at which the meadow opens its first page.
    run.runUntil(8);
    EXPECT_FALSE(run.shows("GameSystems/HudCanvas/Tutorial/Page1"));
}

TEST(SceneFlow, HowToPlayInThePauseMenuShowsTheLastPageAndClosingItResumes) {
    GameRun run;
    // The page is opened twice and closed in two ways: by a direct call after 2.1 s and by
    // TutorialButton3 at 6 s. PauseButton toggles, so its press at 4 s pauses again only if the
    // first closing cleared isPaused.
    run.start(4, {pressAt(1, "PauseButton"), pressAt(2, "UI_Switch"), pressAt(4, "PauseButton"),
                  pressAt(5, "UI_Switch"), pressAt(6, "TutorialButton3")});
    const std::string menu = "GameSystems/HudCanvas/PauseMenu";
    const std::string page3 = "GameSystems/HudCanvas/Tutorial/Page3";
    auto& manager = run.component<GameSceneManager>("GameSystems");
    run.runUntil(1.1);
    EXPECT_TRUE(run.shows(menu));
    EXPECT_TRUE(manager.isPaused);
    run.runUntil(2.1);
    EXPECT_FALSE(run.shows(menu));
    EXPECT_TRUE(run.shows(page3));
    EXPECT_EQ(run.engine().time().timeScale, 0) << "the game stays paused behind the page";

    // The page's own switch closes it again and resumes, though PauseButton was not pressed.
    run.component<TutorialScreen>("GameSystems").UI_Switch();
    // The call acts at once, so these checks need no frame in between.
    EXPECT_FALSE(run.shows(page3));
    EXPECT_FALSE(run.shows(menu));
    EXPECT_EQ(run.engine().time().timeScale, 1);
    EXPECT_FALSE(manager.isPaused);

    run.runUntil(6.1); // again, closed with the page's button this time
    EXPECT_FALSE(run.shows(page3));
    EXPECT_FALSE(run.shows(menu));
    EXPECT_EQ(run.engine().time().timeScale, 1);
    EXPECT_FALSE(manager.isPaused);
}

TEST(SceneFlow, UnpausingClosesBothConfirmationsAndRestartReloadsTheArea) {
    GameRun run;
    // Both confirmations are left open when PauseButton unpauses at 2.5 s. The menu is then opened
    // afresh at 3 s for the restart that is confirmed at 4 s.
    run.start(3, {pressAt(1, "PauseButton"), pressAt(1.5, "RestartSceneButton"),
                  pressAt(2, "ExitToMenuButton"), pressAt(2.5, "PauseButton"), pressAt(3, "PauseButton"),
                  pressAt(3.5, "RestartSceneButton"), pressAt(4, "RestartButton")});
    const std::string menu = "GameSystems/HudCanvas/PauseMenu";
    run.runUntil(2.1);
    EXPECT_TRUE(run.shows(menu + "/RestartConfirm"));
    EXPECT_TRUE(run.shows(menu + "/ExitConfirm"));
    run.runUntil(2.6);
    EXPECT_FALSE(run.shows(menu));
    // Inside a closed menu shows() would be false in any case. activeSelf reads the confirmation's
    // own flag, so this proves that it was closed itself and will not reappear with the menu.
    EXPECT_FALSE(run.object(menu + "/RestartConfirm")->activeSelf());
    EXPECT_FALSE(run.object(menu + "/ExitConfirm")->activeSelf());
    EXPECT_EQ(run.engine().time().timeScale, 1);

    run.runUntil(4.1);
    EXPECT_EQ(run.count("reset button activated"), 1);
    // A reload keeps index 3, so a second entry in the list is the proof of it.
    ASSERT_EQ(run.scenes.size(), 2u);
    EXPECT_EQ(run.scenes.back().index, 3);
    EXPECT_EQ(run.engine().time().timeScale, 1);
    EXPECT_FALSE(run.shows(menu)) << "the reloaded area starts unpaused";
}

TEST(SceneFlow, TheStoryButtonOpensTheNextSceneAtOnce) {
    GameRun run;
    run.start(6, {pressAt(2, "NextScene")});
    run.runUntil(2.1);
    EXPECT_EQ(run.sceneIndex(), 7);
    // The scene opens at the time of the press, 2 s, without the wait that the title's buttons
    // have.
    EXPECT_NEAR(run.sceneStartTime(7), 2.0, 2.5 * kFrameSeconds);
}

TEST(SceneFlow, TheEndingReturnsToTheTitleEightSecondsAfterItsButtonWithTheMusicFading) {
    GameRun run;
    run.start(8, {pressAt(2, "FinalHome")});
    run.runUntil(1.9);
    EXPECT_EQ(run.savedScene(), 8);
    // The volume is taken just before the press at 2 s. The comparison at 5 s falls inside the
    // eight-second wait, while the ending's music still exists.
    auto& music = run.component<AudioSource>("EndingMusic");
    const float before = music.volume();
    run.runUntil(5);
    EXPECT_LT(music.volume(), before);
    EXPECT_TRUE(run.shows("StorySystems/FadeOverlays/FadeOut"));
    run.runUntil(10.2);
    EXPECT_EQ(run.sceneIndex(), 1);
    EXPECT_NEAR(run.sceneStartTime(1), 10.0, 2.5 * kFrameSeconds);
}
