// The menu buttons' click, and the reach check of Interactable.
#include <gtest/gtest.h>

#include "companion/ClickSound.h"
#include "companion/Interactable.h"
#include "companion/world/GameWorld.h"
#include "platform/audio/AudioSource.h"

namespace lv::test {
namespace {

using ClickSoundTest = GameWorld;

TEST_F(ClickSoundTest, StaysQuietUntilClickedThenClicksQuietlyOverWhatPlays) {
    // Built as a scene load builds it: the source has its clip and would play when switched on.
    SceneObject* button = nullptr;
    ClickSound* click = nullptr;
    {
        Engine::Construction building(engine);
        button = engine.createObject("Button");
        button->addComponent<AudioSource>()->setClip({"Click"});
        click = button->addComponent<ClickSound>();
    }
    engine.wake({button});
    frames(2);
    EXPECT_TRUE(sound->sounding().empty()) << "cut off in the frame it was switched on";
    const size_t before = sound->started().size();
    click->Click();
    frames(1);
    ASSERT_EQ(sound->started().size(), before + 1);
    EXPECT_TRUE(sound->started().back().oneShot);
    EXPECT_EQ(sound->started().back().clip, "Click");
    EXPECT_FLOAT_EQ(sound->started().back().volume, ClickSound::kVolume);
}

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
    int interactions() const { return countLogged("Interacting with Signpost"); }
};

struct ReachCase {
    const char* name;
    glm::vec3 playerAt;
    glm::vec3 playerLater; // where the player is after the first frame
    int interactions;
};

class ReachCases : public Reach, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachCases, ArmingCountsOnlyAtTheNextFrame) {
    player->setPosition(GetParam().playerAt);
    spot->onInteract(player);
    frames(1);
    player->setPosition(GetParam().playerLater);
    frames(5);
    EXPECT_EQ(interactions(), GetParam().interactions);
}

INSTANTIATE_TEST_SUITE_P(Table, ReachCases,
                         ::testing::Values(ReachCase{"WithinReachOnce", {4, 0, 0}, {4, 0, 0}, 1},
                                           ReachCase{"ExactlyAtTheRadius", {3, 0, 0}, {3, 0, 0}, 1},
                                           ReachCase{"OutOfReachTheArmingIsLost", {0, 0, 0}, {5, 0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reach, EachInteractionNeedsANewArming) {
    player->setPosition({4, 0, 0});
    spot->onInteract(player);
    frames(3);
    spot->onInteract(player);
    frames(3);
    EXPECT_EQ(interactions(), 2);
}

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
