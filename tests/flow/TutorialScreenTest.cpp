// The tutorial pages and the player: frozen while the pages open by themselves, released by the
// last page, in scene 3 only.
#include <gtest/gtest.h>

#include <functional>

#include "flow/GameSceneManager.h"
#include "flow/PausablePlayer.h"
#include "flow/TutorialScreen.h"

using namespace lv;

namespace {

// Keeps the calls in order, so a test can check how often the player was frozen or released as
// well as the latest state. An empty list means that it was never touched.
struct FakePlayer : Component, PausablePlayer {
    std::vector<bool> calls;
    void setPausePlayer(bool paused) override { calls.push_back(paused); }
};

// Builds one scene in code under any index, so the tutorial sees the scene it expects.
struct CodeScene : SceneSource {
    // Supplied by TutorialScene and called on every build, within the construction block.
    std::function<void(Engine&)> objects;
    int sceneCount() const override { return 10; }
    // There is nothing to read from disk, so the index is all that is carried over and the error
    // text stays untouched.
    std::shared_ptr<PreparedScene> prepare(int index, std::string&) override {
        auto s = std::make_shared<PreparedScene>();
        s->index = index;
        return s;
    }
    // As the content loader does: every object first, then their onCreate in creation order.
    void build(Engine& e, const PreparedScene&) override {
        {
            // The inner braces matter: construction must end before wake runs, so that the
            // tutorial's start can find the player, which is created after it.
            Engine::Construction building(e);
            objects(e);
        }
        e.wake(e.roots());
    }
};

struct TutorialScene {
    Engine engine;
    CodeScene source;
    FakePlayer* player = nullptr;
    TutorialScreen* screen = nullptr;

    explicit TutorialScene(int index) {
        // The lambda holds this and the engine holds the address of source, so a TutorialScene
        // must stay where it was built and not be copied or moved.
        source.objects = [this](Engine& e) {
            SceneObject* managers = e.createObject("Managers");
            managers->addComponent<GameSceneManager>();
            screen = managers->addComponent<TutorialScreen>();
            // Walks over the addresses of the three page fields, so the objects made below land in
            // the screen before it wakes.
            for (auto* page :
                 {&screen->tutorialScreen1, &screen->tutorialScreen2, &screen->tutorialScreen3}) {
                SceneObject* o = e.createObject("Page");
                // Pages start hidden; otherwise an active page would not show that the tutorial
                // had opened it.
                o->setActive(false);
                *page = o;
            }
            screen->pauseScreen = e.createObject("PauseMenu");
            player = e.createObject("Player")->addComponent<FakePlayer>();
        };
        engine.setSceneSource(&source);
        // The scene is built and awake when this returns, so a test can look at the player's calls
        // before any frame. An ASSERT cannot be used in a constructor, as it returns from the
        // function.
        EXPECT_TRUE(engine.loadSceneNow(index));
    }
    void runFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame, as a product like 4.9 × 60 may come out just
        // under 294 and lose a frame. With the 12 frames of 0.2 s that makes 306, or 5.1 s.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i)
            engine.runFrame(1.0 / 60);
    }
};

} // namespace

TEST(TutorialScreen, InTheTutorialSceneThePlayerWaitsFrozenForThePagesAndTheLastPageReleasesIt) {
    TutorialScene scene(3);
    EXPECT_EQ(scene.player->calls, std::vector<bool>{true}) << "frozen from the scene's start";
    scene.runFor(4.9);
    EXPECT_FALSE(scene.screen->tutorialScreen1->activeSelf());
    scene.runFor(0.2);
    EXPECT_TRUE(scene.screen->tutorialScreen1->activeSelf());
    scene.screen->TutorialButton1();
    scene.screen->TutorialButton2();
    EXPECT_EQ(scene.player->calls.size(), 1u) << "still frozen on the pages";
    // Puts the game into the paused state by hand, so that the last button is seen to restore time
    // and the flag as well as the player.
    scene.engine.setTimeScale(0);
    GameSceneManager::Instance->isPaused = true;
    scene.screen->TutorialButton3();
    EXPECT_EQ(scene.player->calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(scene.engine.time().timeScale, 1);
    EXPECT_FALSE(GameSceneManager::Instance->isPaused);
    EXPECT_FALSE(scene.screen->tutorialScreen3->activeSelf());
}

TEST(TutorialScreen, ElsewhereNothingHappensAtStartAndThePauseMenuSwitchReleasesThePlayer) {
    TutorialScene scene(4);
    scene.runFor(6);
    EXPECT_TRUE(scene.player->calls.empty());
    EXPECT_FALSE(scene.screen->tutorialScreen1->activeSelf());
    scene.screen->UI_Switch();
    // A single release with no freeze before it: the switch does not ask whether the player had
    // been held.
    EXPECT_EQ(scene.player->calls, std::vector<bool>{false});
    // The pause screen was created active, so finding it inactive shows that the switch closed it.
    EXPECT_FALSE(scene.screen->pauseScreen->activeSelf());
    EXPECT_TRUE(scene.screen->tutorialScreen3->activeSelf());
}
