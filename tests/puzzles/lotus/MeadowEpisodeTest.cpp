// The tutorial meadow played to its end with the joystick and taps: the cube set down on the
// pond's stone opens the lotus flowers, their water brings the old tree back to life, and the
// yellow lantern set down among its roots ends the episode and the rainbow valley loads. Also what
// must not count: a cube carried onto the stone and held, the lantern at the dead tree, and the
// lantern carried out of the roots again before it is let go.
#include <gtest/gtest.h>

#include "dialogue/DialogueManager.h"
#include "flow/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "puzzles/lotus/MeadowPlay.h"

namespace lv::test {
namespace {

struct Meadow : MeadowPlay {
    using MeadowPlay::MeadowPlay;
    // The cube from beside the start onto the pond's stone, still held.
    void carryCubeOntoTheStone() {
        ASSERT_TRUE(liftItem("MeadowCube"));
        const glm::vec3 stone = where("Platform");
        ASSERT_TRUE(walkTo(stone.x, stone.z));
    }
    // The whole lotus: the cube set down on the stone, then the wait for the tree.
    void wakeTheTree() {
        carryCubeOntoTheStone();
        tapLow();
        ASSERT_FALSE(holding());
        ASSERT_TRUE(run.runUntil([&] { return treeLives(); }, 8));
    }
    // Lifts the lantern from its stone and walks it to the east side of the tree's roots.
    void carryLanternToTheRoots() {
        ASSERT_TRUE(liftItem("YellowLantern"));
        const glm::vec3 tree = where("OldTree");
        ASSERT_TRUE(walkTo(tree.x + 1.0f, tree.z - 0.5f, 10));
    }
};

TEST(MeadowEpisode, TheLotusWakesTheTreeAndTheLanternAtItsRootsEndsTheEpisode) {
    Meadow m;
    EXPECT_FALSE(m.treeLives()) << "only the bare old tree stands at first";
    EXPECT_TRUE(m.run.shows("OldTree/Trunk"));
    EXPECT_EQ(m.flowersSwelling(), 0);

    m.carryCubeOntoTheStone();
    EXPECT_GE(m.run.count("Standby Platform"), 1) << "the prompt tells the player to tap";
    m.run.runFor(3);
    EXPECT_EQ(m.flowersSwelling(), 0) << "a cube still held on the stone wakes nothing";
    EXPECT_EQ(m.soundsStarted("LotusSpray"), 0);

    m.tapLow();
    ASSERT_FALSE(m.holding());
    const double setDown = m.run.now();
    ASSERT_TRUE(m.run.runUntil([&] { return m.flowersSwelling() == 3; }, 5));
    EXPECT_NEAR(m.run.now() - setDown, 2.25, 0.1) << "the flowers wait 2 s, then open";
    ASSERT_TRUE(m.run.runUntil([&] { return m.soundsStarted("LotusSpray") == 3; }, 2));
    const double sprayed = m.run.now();
    EXPECT_NEAR(sprayed - setDown, 3.0, 0.1) << "each sprays one second into its opening";

    m.run.runFor(1);
    EXPECT_EQ(m.openFlowers(), 3);
    ASSERT_TRUE(m.run.runUntil([&] { return m.treeLives(); }, 4));
    EXPECT_NEAR(m.run.now() - sprayed, 3.0, 0.05);
    EXPECT_FALSE(m.run.shows("LivingTree/Blossom")) << "green, not yet in blossom";
    EXPECT_FALSE(m.finaleShows());

    m.carryLanternToTheRoots();
    m.run.runFor(1.5);
    EXPECT_FALSE(m.finaleShows()) << "held among the roots it does nothing";

    m.tapLow();
    ASSERT_FALSE(m.holding());
    const double laid = m.run.now();
    m.run.runFor(0.1);
    EXPECT_TRUE(m.finaleShows());
    const float music = m.musicVolume();
    EXPECT_GT(music, 0.0f);

    m.run.runUntil(laid + 2.9);
    EXPECT_FALSE(m.run.shows("LivingTree/Blossom"));
    EXPECT_FALSE(m.run.component<GameManager>("GameSystems").episodeComplete);
    m.run.runUntil(laid + 3.2);
    EXPECT_TRUE(m.run.shows("LivingTree/Blossom"));
    EXPECT_EQ(m.soundsStarted("TreeBlossom"), 1);
    EXPECT_TRUE(m.run.component<GameManager>("GameSystems").episodeComplete);

    // The music fades out within a few seconds and stays off.
    m.run.runUntil(laid + 4.5);
    const float fading = m.musicVolume();
    EXPECT_LT(fading, music);
    ASSERT_TRUE(m.run.runUntil([&] { return m.musicVolume() < 0; }, 6));
    EXPECT_LT(m.run.now() - laid, 10.5);
    EXPECT_EQ(m.run.sceneIndex(), kTutorialMeadow);
    EXPECT_TRUE(m.finaleShows());

    ASSERT_TRUE(m.run.runUntil([&] { return m.run.sceneIndex() == kRainbowValleyScene; }, 6));
    EXPECT_NEAR(m.run.now() - laid, 11.0, 0.25);
    m.run.runFor(0.2);
    EXPECT_EQ(m.run.savedScene(), kRainbowValleyScene) << "the valley is the new continue point";
    EXPECT_TRUE(m.run.problems().empty());
}

TEST(MeadowEpisode, TheLanternLeftAtTheDeadTreeEndsTheEpisodeOnceTheTreeLives) {
    Meadow m;
    m.carryLanternToTheRoots();
    m.tapLow();
    ASSERT_FALSE(m.holding());
    m.run.runFor(4);
    EXPECT_FALSE(m.finaleShows());
    EXPECT_FALSE(m.control().pausePlayer) << "a dead tree takes nothing";

    // Away round the lantern, not through it (a walk would kick it out of the roots).
    const glm::vec3 tree = m.where("OldTree");
    ASSERT_TRUE(m.walkTo(tree.x + 0.5f, tree.z - 3));
    m.wakeTheTree();
    m.run.runFor(0.1);
    EXPECT_TRUE(m.finaleShows()) << "the living tree finds the lantern already among its roots";
    ASSERT_TRUE(m.run.runUntil([&] { return m.run.sceneIndex() == kRainbowValleyScene; }, 12));
}

TEST(MeadowEpisode, TheLanternTakenOutOfTheRootsBeforeLettingGoIsFreeAgain) {
    Meadow m;
    m.wakeTheTree();
    m.carryLanternToTheRoots();
    m.run.runFor(0.5);
    const glm::vec3 tree = m.where("OldTree");
    ASSERT_TRUE(m.walkTo(tree.x, tree.z - 4));
    m.tapLow();
    ASSERT_FALSE(m.holding());
    m.run.runFor(4);
    EXPECT_FALSE(m.finaleShows());
    EXPECT_FALSE(m.run.shows("LivingTree/Blossom"));
    EXPECT_FALSE(m.run.component<GameManager>("GameSystems").episodeComplete);
    EXPECT_TRUE(m.liftItem("YellowLantern")) << "nothing holds it where it lies";
}

struct SignCase {
    const char* name;
    const char* sign;
    glm::vec2 standAt; // where a player reading it stands, from the sign
    const char* language;
    const char* firstSentence;
};

class Signs : public ::testing::TestWithParam<SignCase> {};

TEST_P(Signs, ASignReadsInTheDevicesLanguage) {
    const SignCase& c = GetParam();
    Meadow m(c.language);
    const glm::vec3 sign = m.where(c.sign);
    ASSERT_TRUE(m.walkTo(sign.x + c.standAt.x, sign.z + c.standAt.y));
    m.run.runFor(0.5);
    ASSERT_TRUE(m.control().nearNPC);
    m.run.component<Button>("DialogueCanvas/TalkButton").click();
    m.run.runFor(0.2);
    DialogueManager& box = *DialogueManager::Instance;
    ASSERT_TRUE(box.dialogueOn);
    EXPECT_EQ(box.dialogueText->text, c.firstSentence);
}

INSTANTIATE_TEST_SUITE_P(
    MeadowEpisode, Signs,
    ::testing::Values(
        SignCase{"LotusSignInEnglish",
                 "LotusSign",
                 {-0.7f, -0.7f},
                 "English",
                 "The lotus flowers on the pond are asleep. Something set down on the stone among them wakes "
                 "them."},
        SignCase{"LotusSignInKorean",
                 "LotusSign",
                 {-0.7f, -0.7f},
                 "Korean",
                 "연못 위의 연꽃들이 잠들어 있어요. 꽃들 사이의 돌 위에 무언가를 내려놓으면 깨어나요."},
        SignCase{"TreeSignInEnglish",
                 "TreeSign",
                 {0.7f, -0.7f},
                 "English",
                 "This old tree dried up long ago. They say the lotus's water can wake it."},
        SignCase{"TreeSignInKorean",
                 "TreeSign",
                 {0.7f, -0.7f},
                 "Korean",
                 "이 늙은 나무는 오래전에 말라 버렸어요. 연꽃의 물이 나무를 깨울 수 있대요."}),
    [](const ::testing::TestParamInfo<SignCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lv::test
