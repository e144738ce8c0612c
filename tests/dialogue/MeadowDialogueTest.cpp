// The tutorial meadow played headless as a new player plays it: the tutorial pages clicked away,
// the joystick pushed toward a character, the talk button and the box's advance control pressed.
// Pick-ups are made the way the player side of carrying makes them.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "companion/ItemInterfaces.h"
#include "companion/world/MeadowRun.h"
#include "dialogue/DialogueManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace lv::test {
namespace {

// From the start, 0.9 s of the stick pushed up and to the left ends beside Mossa.
constexpr const char* kWalkToMossa = R"({"t": 6.2, "joystick": "Movement", "x": -0.62, "y": 0.78}
{"t": 7.1, "joystick": "Movement", "release": true}
)";

const char* const kMossaSays[] = {
    "Oh, a traveller! Not many come through the meadow these days.",
    ("See the little light by your shoulder? That's your fairy. Tap a cube on the screen and she'll fly "
     "to it."),
    "Stand by a cube and tap the lower part of the screen to lift it. Tap again to set it down."};

// Wraps one run with short reads of the dialogue box and hand-made pick-ups. The box is looked up
// anew on each call through the manager's Instance, so the helpers need the scene to be running.
class Meadow {
public:
    explicit Meadow(const std::string& script, const std::string& language = "English")
        : run(script, language) {}
    MeadowRun run;

    DialogueManager& box() const { return *DialogueManager::Instance; }
    const std::string& shown() const { return box().dialogueText->text; }
    bool boxActive() const { return box().dialogueUI->activeSelf(); }
    // The slide moves the button by its offset, with smaller values further left and so further
    // onto the screen.
    float talkButtonX() const { return box().DialogueButtonUI->getComponent<RectTransform>()->offset.x; }
    glm::vec3 playerAt() const { return run.player().object().position(); }
    // What the player side of carrying does when a tap picks an item up.
    void pickUp(const std::string& itemPath) {
        // The order matches GameWorld::pickUp, with holdingItem set last, but it works on the
        // scene's own player and on an item found by path. A wrong path throws.
        PlayerControl& p = run.player();
        SceneObject& item = run.object(itemPath);
        p.currentHoldingItem = &item;
        item.setParent(&p.object(), true);
        item.setLocalEulerAngles({0, 0, 0});
        if (auto* notified = item.getComponent<IItemActive>()) notified->ItemActive();
        p.holdingItem = true;
    }
    // Leaves the popup alone: putting the item down neither closes the box nor cancels its timed
    // close.
    void drop() {
        PlayerControl& p = run.player();
        if (SceneObject* item = p.currentHoldingItem.get()) item->setParent(nullptr, true);
        p.currentHoldingItem.reset();
        p.holdingItem = false;
    }
};

// The script opens the box at 7.6 s, advances at 8.0 and 8.5 and closes at 9.0, and each check
// runs shortly after its press. The stick is held from 7.8 to 9.1, so it covers both the frozen
// time and the release.
TEST(MeadowDialogue, TalkingToMossaSentenceBySentence) {
    Meadow m(std::string(kWalkToMossa) + R"(
{"t": 7.6, "press": {"path": "DialogueCanvas/TalkButton"}}
{"t": 7.8, "joystick": "Movement", "x": 0, "y": -1}
{"t": 8.0, "press": {"path": "DialogueCanvas/DialogueBox/Next"}}
{"t": 8.5, "press": {"path": "DialogueCanvas/DialogueBox/Next"}}
{"t": 9.0, "press": {"path": "DialogueCanvas/DialogueBox/Next"}}
{"t": 9.1, "joystick": "Movement", "release": true})");

    m.run.runTo(6.1);
    // Taken before the stick first moves at 6.2 s, as the resting place to compare the slide with.
    const float outX = m.talkButtonX();
    m.run.runTo(7.55);
    EXPECT_TRUE(m.run.player().nearNPC);
    EXPECT_LT(m.talkButtonX(), outX - 300) << "the talk button has slid in from the right";
    EXPECT_FALSE(m.boxActive());

    m.run.runTo(7.7);
    ASSERT_TRUE(m.box().dialogueOn);
    EXPECT_FALSE(m.box().DialogueButtonUI->activeSelf());
    EXPECT_TRUE(m.run.player().pausePlayer);
    EXPECT_EQ(m.shown(), kMossaSays[0]);
    EXPECT_EQ(m.box().buttonIconBase->picture.name, "DialogueArrow");

    const glm::vec3 frozenAt = m.playerAt();
    m.run.runTo(8.1); // the stick is pulled back meanwhile
    // The stick has been held for 0.3 s by now, so standing still shows the pause at work and not
    // a lack of input.
    EXPECT_LT(glm::distance(m.playerAt(), frozenAt), 0.01f) << "the player stays put while the box is open";
    EXPECT_EQ(m.shown(), kMossaSays[1]);
    m.run.runTo(8.6);
    EXPECT_EQ(m.shown(), kMossaSays[2]);
    EXPECT_EQ(m.box().buttonIconBase->picture.name, "DialogueClose");

    m.run.runTo(9.05);
    EXPECT_FALSE(m.box().dialogueOn);
    EXPECT_FALSE(m.run.player().pausePlayer);
    EXPECT_FALSE(m.box().animator->getBool("isOpen"));
    EXPECT_TRUE(m.boxActive()) << "it plays its close for a second";
    EXPECT_TRUE(m.box().disableTrigger);
    EXPECT_GT(glm::distance(m.playerAt(), frozenAt), 0.1f) << "released, the player walks again";
    // The dialogue closed at 9.0 s, so 9.95 and 10.1 lie either side of the moment the box is
    // hidden.
    m.run.runTo(9.95);
    EXPECT_TRUE(m.boxActive());
    m.run.runTo(10.1);
    EXPECT_FALSE(m.boxActive());
    EXPECT_FALSE(m.box().disableTrigger);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(m.run.problems().empty()) << m.run.problems().front();
}

// The language reaches the game only through the session's option here. The dialogue record and
// the button's label are checked separately, since they are different kinds of text.
TEST(MeadowDialogue, OnAKoreanDeviceMossaSpeaksKorean) {
    Meadow m(std::string(kWalkToMossa) + R"({"t": 7.6, "press": {"path": "DialogueCanvas/TalkButton"}})",
             "Korean");
    m.run.runTo(7.7);
    ASSERT_TRUE(m.box().dialogueOn);
    EXPECT_EQ(m.shown(), "어머, 길손이구나! 요즘은 이 들판을 지나는 이가 드물단다.");
    EXPECT_EQ(m.box().DialogueButtonUI->findChild("Label")->getComponent<TextLabel>()->text, "말 걸기");
}

TEST(MeadowDialogue, TheLanternCubesPopupClosesItselfWithoutFreezingThePlayer) {
    // The player walks on while the popup shows.
    Meadow m(R"({"t": 6.5, "joystick": "Movement", "x": 1, "y": 0}
{"t": 7.5, "joystick": "Movement", "release": true})");
    // The pick-up is made between frames at 6.3 s, which fixes the later times: the popup closes
    // at 9.8 and is hidden at 10.8.
    m.run.runTo(6.3);
    m.pickUp("LanternCube");
    EXPECT_TRUE(m.boxActive());
    EXPECT_EQ(m.shown(), "A lantern cube! It hums softly in your hands.");
    EXPECT_FALSE(m.box().buttonIconBase->enabled()) << "a popup has no advance icon";
    const glm::vec3 before = m.playerAt();
    m.run.runTo(7.0);
    EXPECT_FALSE(m.run.player().pausePlayer);
    // Half a second of walking lies between the two positions, from the stick's push at 6.5 s to
    // now.
    EXPECT_GT(glm::distance(m.playerAt(), before), 1.0f);
    m.run.runTo(9.75);
    EXPECT_TRUE(m.box().animator->getBool("isOpen"));
    m.run.runTo(9.85); // 3.5 s after the pick-up
    EXPECT_FALSE(m.box().animator->getBool("isOpen"));
    m.run.runTo(10.9);
    EXPECT_FALSE(m.boxActive());
    EXPECT_FALSE(m.box().disableTrigger);
}

// Here the pick-up comes from a real touch instead of the helper, so the walk has to end near
// enough to the cube for nearItem to be set before the tap at 7.4 s.
TEST(MeadowDialogue, TappingBesideTheLanternCubeLiftsItAndShowsItsPopup) {
    Meadow m(R"({"t": 6.2, "joystick": "Movement", "x": 0.98, "y": -0.2}
{"t": 7.05, "joystick": "Movement", "release": true}
{"t": 7.4, "touch": "down", "id": 0, "x": 640, "y": 150}
{"t": 7.45, "touch": "up", "id": 0, "x": 640, "y": 150})");
    m.run.runTo(7.3);
    ASSERT_TRUE(m.run.player().nearItem);
    EXPECT_FALSE(m.boxActive());
    m.run.runTo(7.55);
    ASSERT_TRUE(m.run.player().holdingItem);
    EXPECT_EQ(m.run.player().currentHoldingItem->name(), "LanternCube");
    EXPECT_TRUE(m.boxActive());
    EXPECT_EQ(m.shown(), "A lantern cube! It hums softly in your hands.");
    EXPECT_FALSE(m.run.player().pausePlayer);
    // The tap runs from 7.4 to 7.45 s, so the close is due from 10.9 s on, and the check at 11.05
    // leaves a few frames of room.
    m.run.runTo(10.9);
    EXPECT_TRUE(m.box().animator->getBool("isOpen"));
    m.run.runTo(11.05);
    EXPECT_FALSE(m.box().animator->getBool("isOpen")) << "closed by itself 3.5 s after the pick-up";
    // The popup's end touches only the box; the cube stays in the player's hands.
    EXPECT_TRUE(m.run.player().holdingItem);
}

TEST(MeadowDialogue, NothingStartsInTheSecondAfterADialogueCloses) {
    Meadow m(std::string(kWalkToMossa) + R"(
{"t": 7.6, "press": {"path": "DialogueCanvas/TalkButton"}}
{"t": 8.0, "press": {"operation": "DisplayNextSentence"}}
{"t": 8.2, "press": {"operation": "DisplayNextSentence"}}
{"t": 8.4, "press": {"operation": "DisplayNextSentence"}})");
    // The closing second lasts until 9.4 s, so the pick-up at 8.9 falls in the middle of it.
    m.run.runTo(8.9); // closed at 8.4
    ASSERT_FALSE(m.box().dialogueOn);
    m.pickUp("LanternCube");
    EXPECT_EQ(m.shown(), kMossaSays[2]) << "the popup is dropped, not queued";
    // This is 3.6 s after the pick-up, longer than both the closing second and a popup's whole 3.5
    // s showing.
    m.run.runTo(12.5);
    EXPECT_FALSE(m.boxActive()) << "and it never shows later";

    // The cube must be picked up afresh, because the popup is started by ItemActive at the pick-up
    // and not by holding the item.
    m.drop();
    m.pickUp("LanternCube");
    EXPECT_TRUE(m.boxActive());
    EXPECT_EQ(m.shown(), "A lantern cube! It hums softly in your hands.");
}

} // namespace
} // namespace lv::test
