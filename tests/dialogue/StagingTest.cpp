// Tap prompts, the characters' poses and appearance, and the easter-egg spot.
#include <gtest/gtest.h>

#include "dialogue/DialogueWorld.h"
#include "dialogue/EasterEgg.h"
#include "dialogue/NPC_AppearTrigger.h"
#include "dialogue/TapTutorial.h"
#include "localization/MyUiText.h"
#include "platform/physics/BoxCollider.h"

namespace lv::test {
namespace {

// Ledge is the kind without a flag of its own: spot() leaves all three flags false for it.
enum Kind { Ledge, Platform, Cube, Forest };

struct PromptCase {
    const char* name;
    Kind kind;
    const char* tag; // of the collider that enters
    bool holding;
    const char* line; // logged; empty when the prompt stays put
};

// The fixture serves both TEST_P and TEST_F. GetParam() may be called only in the former, as a
// plain TEST_F has no parameter.
class TapPrompt : public DialogueWorld, public ::testing::WithParamInterface<PromptCase> {
public:
    // Makes a bare object with the given tag and a collider. The tests hand it to onTriggerEnter
    // themselves, so where it stands does not matter.
    Collider& enteringCollider(const char* tag) {
        SceneObject* o = engine.createObject(std::string(tag) + "Part");
        o->setTag(tag);
        return *o->addComponent<BoxCollider>();
    }
    // Wires a tap spot by hand. The label is the one under the manager's own prompt animator, so
    // the text checked by the tests belongs to the same prompt whose state promptShowing() reads.
    TapTutorial& spot(Kind kind) {
        SceneObject* o = engine.createObject("TapSpot");
        auto* t = o->addComponent<TapTutorial>();
        t->isPlatform = kind == Platform;
        t->isCube = kind == Cube;
        t->isForest = kind == Forest;
        t->text = manager->TapTutorialAnim->object().findChild("Label")->getComponent<MyUiText>();
        return *t;
    }
    bool promptShowing() const { return manager->TapTutorialAnim->isInState("Show"); }
};

TEST_P(TapPrompt, PlaysOnlyForThePartOfThePlayerThatTheSpotIsAbout) {
    const PromptCase& c = GetParam();
    // Must be set before the entry, because the platform cases differ only in whether the player
    // carries something at that moment.
    player->holdingItem = c.holding;
    TapTutorial& t = spot(c.kind);
    t.onTriggerEnter(enteringCollider(c.tag));
    // The animator needs frames to move to its new state; asking right after the entry would be
    // too early.
    frames(2);
    const bool plays = *c.line != '\0';
    EXPECT_EQ(promptShowing(), plays);
    if (plays) {
        EXPECT_EQ(countLogged(c.line), 1);
    }
    // Lines of the other kinds must stay out of the log. When c.line is empty, none of the four is
    // skipped, so a prompt that stays put must have logged none of them.
    for (const char* other : {"Standby Ledge", "Standby Platform", "Standby Cube", "SSSSS"}) {
        if (std::string(other) != c.line) {
            EXPECT_EQ(countLogged(other), 0) << other;
        }
    }
    // Holds whether or not the prompt played: a ledge spot entered by the body still leaves
    // TAP_PROMPT, while both forest cases end with TUT1.
    EXPECT_EQ(t.text->UID, c.kind == Forest ? "TUT1" : "TAP_PROMPT");
}

INSTANTIATE_TEST_SUITE_P(
    Table, TapPrompt,
    ::testing::Values(PromptCase{"LedgeByTheLedgeDetector", Ledge, "LedgeTrigger", false, "Standby Ledge"},
                      PromptCase{"LedgeNotByTheBody", Ledge, "Player", false, ""},
                      PromptCase{"LedgeNotByTheItemSensor", Ledge, "ItemTrigger", false, ""},
                      PromptCase{"PlatformByTheBodyCarrying", Platform, "Player", true, "Standby Platform"},
                      PromptCase{"PlatformNotEmptyHanded", Platform, "Player", false, ""},
                      PromptCase{"PlatformNotByTheLedgeDetector", Platform, "LedgeTrigger", true, ""},
                      PromptCase{"CubeByTheItemSensor", Cube, "ItemTrigger", false, "Standby Cube"},
                      PromptCase{"CubeNotByTheBody", Cube, "Player", false, ""},
                      PromptCase{"ForestByAnything", Forest, "Untagged", false, "SSSSS"},
                      PromptCase{"ForestByTheLedgeDetectorFallsThrough", Forest, "LedgeTrigger", false,
                                 "SSSSS"}),
    [](const auto& info) { return std::string(info.param.name); });

// The spot is entered three times with no exit in between, so a spot that fired once and then went
// quiet would log 1 instead of 3.
TEST_F(TapPrompt, PlaysAgainOnEveryEntry) {
    TapTutorial& t = spot(Forest);
    Collider& body = enteringCollider("Player");
    for (int i = 0; i < 3; ++i) {
        t.onTriggerEnter(body);
        frames(1);
    }
    EXPECT_EQ(countLogged("SSSSS"), 3);
}

TEST_F(DialogueWorld, CharactersTakeTheirRestPoseWhenTheSceneBegins) {
    SceneObject& mossa = spawn("NPCMossa", {0, 0, 0});
    SceneObject& pip = spawn("NPCPip", {10, 0, 0});
    frames(2);
    EXPECT_TRUE(mossa.findChild("Character")->getComponent<Animator>()->isInState("Sit"));
    // Pip's pose is played by the animator on Figure, one level below Character, whose own
    // animator handles the appearing.
    EXPECT_TRUE(pip.findChild("Character/Figure")->getComponent<Animator>()->isInState("Idle"));
}

TEST_F(DialogueWorld, AShyCharacterAppearsWhileThePlayerIsNearAndRecoversIfReset) {
    SceneObject& pip = spawn("NPCPip", {0, 0, 0});
    frames(2);
    Animator& appear = *pip.findChild("Character")->getComponent<Animator>();
    EXPECT_FALSE(appear.getBool("isIn"));
    // Stops about 2.5 units from the character, which is near enough to count as a visit; the
    // later walk to z = -8 is far enough to end it.
    walkTo({0, 0.5f, 2.5f});
    EXPECT_TRUE(appear.getBool("isIn"));
    appear.setBool("isIn", false); // as if an animation had reset it
    frames(2);
    EXPECT_TRUE(appear.getBool("isIn")) << "set again at every step of the stay";
    // The flag is set at once, but the animator needs time to reach the Appear state.
    seconds(1);
    EXPECT_TRUE(appear.isInState("Appear"));
    walkTo({0, 0.5f, -8});
    EXPECT_FALSE(appear.getBool("isIn"));
}

struct EggCase {
    const char* tag;
    int lines;
};

class EasterEggSpot : public DialogueWorld, public ::testing::WithParamInterface<EggCase> {};

TEST_P(EasterEggSpot, OnlyThePlayersBodyIsNoticed) {
    auto* egg = engine.createObject("Egg")->addComponent<EasterEgg>();
    SceneObject* part = engine.createObject("Part");
    part->setTag(GetParam().tag);
    egg->onTriggerEnter(*part->addComponent<BoxCollider>());
    EXPECT_EQ(countLogged("easter egg goes here"), GetParam().lines);
}

// The tag doubles as the test's name, so tags listed here must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, EasterEggSpot,
                         ::testing::Values(EggCase{"Player", 1}, EggCase{"ItemTrigger", 0},
                                           EggCase{"Item", 0}),
                         [](const auto& info) { return std::string(info.param.tag); });

} // namespace
} // namespace lv::test
