// The menu buttons' click, and the reach check of Interactable.
#include <gtest/gtest.h>

#include "companion/ClickSound.h"
#include "companion/Interactable.h"
#include "companion/world/GameWorld.h"
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "GameComponents.h"
#include "platform/app/Session.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/ui/Button.h"
#include "support/TempFolder.h"

namespace lv::test {
namespace {

using ClickSoundTest = GameWorld;

// The wake-up alone must leave the button silent, and a later Click must add exactly one new
// sound.
TEST_F(ClickSoundTest, StaysQuietUntilClickedThenClicksQuietlyOverWhatPlays) {
    // Built as a scene load builds it: the source has its clip and would play when switched on.
    SceneObject* button = nullptr;
    ClickSound* click = nullptr;
    {
        // Clip and ClickSound are both in place before engine.wake runs, so the components come
        // alive together on a source that already holds its clip.
        Engine::Construction building(engine);
        button = engine.createObject("Button");
        button->addComponent<AudioSource>()->setClip({"Click"});
        click = button->addComponent<ClickSound>();
    }
    engine.wake({button});
    frames(2);
    EXPECT_TRUE(sound->sounding().empty()) << "cut off in the frame it was switched on";
    // The total so far is the baseline, because started() is a record of what began and may
    // already hold the sound that was cut off at wake-up. The click is proved by the difference of
    // one.
    const size_t before = sound->started().size();
    click->Click();
    frames(1);
    ASSERT_EQ(sound->started().size(), before + 1);
    EXPECT_TRUE(sound->started().back().oneShot);
    EXPECT_EQ(sound->started().back().clip, "Click");
    EXPECT_FLOAT_EQ(sound->started().back().volume, 0.2f);
}

// The signpost stands at x = 5 with a radius of 2, so along the x axis the reach runs from x = 3
// to x = 7.
class Reach : public GameWorld {
public:
    SceneObject* player = nullptr;
    Interactable* spot = nullptr;
    void SetUp() override {
        player = engine.createObject("Player");
        SceneObject* sign = engine.createObject("Signpost");
        sign->setPosition({5, 0, 0});
        spot = sign->addComponent<Interactable>();
        spot->radius = 2;
    }
    // An interaction is observed through its log line, which contains the object's name. Renaming
    // the signpost in SetUp means changing this text too.
    int interactions() const { return countLogged("Interacting with Signpost"); }
};

struct ReachCase {
    const char* name;
    glm::vec3 playerAt;
    glm::vec3 playerLater; // where the player is after the first frame
    int interactions;
};

class ReachCases : public Reach, public ::testing::WithParamInterface<ReachCase> {};

// onInteract only arms the spot; the distance is judged in the following frame, with the player at
// playerAt. The five further frames at playerLater show whether a refused arming lingers.
TEST_P(ReachCases, ArmingCountsOnlyAtTheNextFrame) {
    player->setPosition(GetParam().playerAt);
    spot->onInteract(player);
    frames(1);
    player->setPosition(GetParam().playerLater);
    frames(5);
    EXPECT_EQ(interactions(), GetParam().interactions);
}

// The distances at the first frame are 5 - 4 = 1, 5 - 3 = 2 and 5 - 0 = 5. The second equals the
// radius and still counts. The third is refused, and standing on the signpost afterwards brings no
// interaction.
INSTANTIATE_TEST_SUITE_P(Table, ReachCases,
                         ::testing::Values(ReachCase{"WithinReachOnce", {4, 0, 0}, {4, 0, 0}, 1},
                                           ReachCase{"ExactlyAtTheRadius", {3, 0, 0}, {3, 0, 0}, 1},
                                           ReachCase{"OutOfReachTheArmingIsLost", {0, 0, 0}, {5, 0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three frames follow each arming, so an arming that stayed alive would log more than once and
// push the total above 2.
TEST_F(Reach, EachInteractionNeedsANewArming) {
    player->setPosition({4, 0, 0});
    spot->onInteract(player);
    frames(3);
    spot->onInteract(player);
    frames(3);
    EXPECT_EQ(interactions(), 2);
}

// From x = 4 the signpost is 1 away but the door is 16 away, so the radius of 2 has to be applied
// to interactionTransform for the count to stay 0.
TEST_F(Reach, MeasuresFromTheInteractionPointWhenOneIsSet) {
    SceneObject* door = engine.createObject("Door");
    door->setPosition({20, 0, 0});
    spot->interactionTransform = door;
    player->setPosition({4, 0, 0}); // beside the signpost, far from its door
    spot->onInteract(player);
    frames(2);
    EXPECT_EQ(interactions(), 0);
}

} // namespace
} // namespace lv::test

namespace lv::test {
namespace {

// On the real title screen: every button clicks, and a press on one plays the click once.
TEST(MenuClicks, EveryTitleButtonClicksWhenPressed) {
    // Declared before the session, so it is destroyed after it and the folder outlives whatever
    // the session still uses in it.
    const TempFolder folder("lv-menu-clicks");
    const auto dir = folder.path();
    std::ofstream(dir / "press.input") << "{\"t\": 3.0, \"press\": {\"operation\": \"OptionButton\"}}\n";
    AppOptions options;
    options.headless = true;
    options.contentDir = LV_CONTENT_DIR;
    options.dataDir = (dir / "data").string();
    options.inputScript = (dir / "press.input").string();
    options.scene = 1;
    Session session(options, registerGameComponents);
    ASSERT_TRUE(session.start());
    // The first count has to be taken before the scripted press at 3 s. With a step of 1/60 s,
    // these 120 frames reach 2 s and the next 120 reach 4 s.
    for (int i = 0; i < 120; ++i)
        session.frame(options.dt);
    int buttons = 0;
    session.engine().forEachActive([&](SceneObject& o) {
        if (!o.getComponent<Button>()) return true;
        ++buttons;
        EXPECT_NE(o.getComponent<ClickSound>(), nullptr) << o.path() << " has no click";
        return true;
    });
    // Without a minimum the walk above could pass by finding no button at all.
    EXPECT_GE(buttons, 5);
    auto* silent = dynamic_cast<SilentAudioBackend*>(&session.services().audio->backend());
    ASSERT_NE(silent, nullptr);
    const auto before = std::count_if(silent->started().begin(), silent->started().end(),
                                      [](const auto& v) { return v.clip == "Click"; });
    for (int i = 0; i < 120; ++i)
        session.frame(options.dt); // the press comes at 3 s
    const auto after = std::count_if(silent->started().begin(), silent->started().end(),
                                     [](const auto& v) { return v.clip == "Click"; });
    EXPECT_EQ(after - before, 1);
}

} // namespace
} // namespace lv::test
