// Characters' dialogue zones with the meadow characters from content: the talk button slides in
// and out, a tap arms the dialogue, the next physics step inside opens it, once per stay.
#include <gtest/gtest.h>

#include "dialogue/DialogueTrigger.h"
#include "dialogue/DialogueWorld.h"
#include "platform/physics/Collider.h"

namespace lv::test {
namespace {

// Two characters stand 20 units apart, so the player can be inside one zone at a time. Positions
// are set directly, and the frames run afterwards let physics notice the entering and leaving.
class Zone : public DialogueWorld {
public:
    DialogueTrigger* mossa = nullptr;
    DialogueTrigger* pip = nullptr;
    const glm::vec3 byMossa{0, 0.5f, 1};
    const glm::vec3 byPip{20, 0.5f, 1};
    const glm::vec3 away{0, 0.5f, -10};

    void SetUp() override {
        DialogueWorld::SetUp();
        mossa = spawn("NPCMossa", {0, 0, 0}).findChild("TalkZone")->getComponent<DialogueTrigger>();
        pip = spawn("NPCPip", {20, 0, 0}).findChild("TalkZone")->getComponent<DialogueTrigger>();
        frames(2);
    }
    // A press of the talk button, as its binding makes it.
    void pressTalk() { manager->ButtonOn(); }
    // Mossa has three sentences, so advance(3) right after opening closes her dialogue and leaves
    // one frame of the closing second spent.
    void advance(int times) {
        for (int i = 0; i < times; ++i) {
            manager->DisplayNextSentence();
            frames(1);
        }
    }
};

TEST_F(Zone, WalkingInSlidesTheTalkButtonInAndWalkingOutSlidesItOut) {
    walkTo(byMossa);
    EXPECT_TRUE(talkButtonActive());
    EXPECT_TRUE(talkButtonOpen());
    EXPECT_TRUE(player->nearNPC);
    EXPECT_FALSE(boxActive()) << "nothing opens without a tap";
    walkTo(away);
    EXPECT_FALSE(talkButtonOpen());
    // Being slid out and being switched off are separate states: leaving the zone only clears the
    // animator's isOpen, while a press switches the button off.
    EXPECT_TRUE(talkButtonActive()) << "slid out, still switched on";
    EXPECT_FALSE(player->nearNPC);
}

TEST_F(Zone, TheTalkButtonOpensTheDialogueAtTheNextStepInsideOncePerStay) {
    walkTo(byMossa);
    pressTalk();
    EXPECT_FALSE(talkButtonActive());
    // The press only arms the dialogue; the zone opens it during the frames below, while the
    // player is still inside.
    EXPECT_FALSE(boxActive());
    frames(2);
    ASSERT_TRUE(manager->dialogueOn);
    EXPECT_TRUE(player->pausePlayer);
    EXPECT_EQ(shownText(), "Oh, a traveller! Not many come through the meadow these days.");
    advance(3);
    EXPECT_FALSE(manager->dialogueOn);
    EXPECT_FALSE(player->pausePlayer);
    EXPECT_FALSE(manager->firstUI_Click);

    // Still standing there after the closing second: it does not start again, the button stays off.
    seconds(2);
    EXPECT_FALSE(boxActive());
    EXPECT_FALSE(talkButtonActive());
    // isOn stays set for the whole stay and is what tells this zone it has had its turn. Leaving
    // clears it, as checked below.
    EXPECT_TRUE(mossa->isOn);

    // A new stay is a new chance.
    walkTo(away);
    EXPECT_FALSE(mossa->isOn);
    walkTo(byMossa);
    EXPECT_TRUE(talkButtonActive());
    EXPECT_TRUE(talkButtonOpen());
}

TEST_F(Zone, ATapArmedBeforeLeavingStartsTheNextCharactersDialogue) {
    // A single frame is enough to enter the zone. The default three would let a step inside run
    // after the press and open Mossa's dialogue instead.
    walkTo(byMossa, 1);
    pressTalk();
    player->object().setPosition(byPip); // gone before any step inside Mossa's volume
    frames(3);
    // The armed tap lives in the shared manager, not in the zone where it was made, so whichever
    // character's zone steps next uses it up.
    ASSERT_TRUE(manager->dialogueOn);
    EXPECT_EQ(shownText(), "Eep! You found me.");
}

TEST_F(Zone, DuringTheClosingSecondNoTalkButtonAndNoDialogueStarts) {
    walkTo(byMossa);
    pressTalk();
    frames(2);
    advance(3);
    // One frame from the last advance and three from this walk are about 0.07 s after the close,
    // well inside the second.
    walkTo(byPip); // within the second after the close
    EXPECT_FALSE(talkButtonActive());
    EXPECT_FALSE(talkButtonOpen());
    // This calls the binding's method directly, since the button itself is switched off here.
    pressTalk();
    frames(3);
    EXPECT_FALSE(manager->dialogueOn) << "dropped, not queued...";
    EXPECT_TRUE(manager->firstUI_Click);
    // No new tap or step into the zone is needed: the player has stayed inside, so the zone tries
    // again with the tap still armed.
    seconds(1);
    EXPECT_TRUE(manager->dialogueOn) << "...but the tap is still armed once the second is over";
    EXPECT_EQ(shownText(), "Eep! You found me.");
}

TEST_F(Zone, AfterTheClosingSecondTheTalkButtonSlidesInAgain) {
    walkTo(byMossa);
    pressTalk();
    frames(2);
    advance(3);
    // Waiting before the walk matters, because entering Pip's zone during the closing second would
    // not bring the button in.
    seconds(1.1);
    walkTo(byPip);
    EXPECT_TRUE(talkButtonActive());
    EXPECT_TRUE(talkButtonOpen());
}

TEST_F(Zone, AnItemsPopupTriggerNeverActsAsACharactersZone) {
    auto* popup = spawn("ItemPopupCube", {0, 0.25f, -3}).getComponent<DialogueTrigger>();
    Collider& body = *player->object().getComponent<Collider>();
    // With a tap armed, a character's zone would open its dialogue on the stay call. The callbacks
    // are called by hand because the cube is far from the player.
    manager->firstUI_Click = true;
    popup->onTriggerEnter(body);
    popup->onTriggerStay(body);
    EXPECT_FALSE(talkButtonOpen());
    EXPECT_FALSE(player->nearNPC);
    EXPECT_FALSE(manager->dialogueOn);
}

TEST_F(Zone, ALanguageSwitchShowsInTheNextDialogueNotTheOpenOne) {
    walkTo(byMossa);
    pressTalk();
    frames(2);
    ASSERT_TRUE(manager->dialogueOn);
    LanguageManager::nowLoc = Location::Korean;
    // These frames let the records refresh to Korean while Mossa's box is open. Her second
    // sentence still comes out in English, so the open dialogue does not read from the refreshed
    // record.
    frames(2);
    advance(1);
    EXPECT_EQ(shownText(),
              "See the little light by your shoulder? That's your fairy. Tap a cube on the screen "
              "and she'll fly to it.");
    // One advance above and two here make the three that close the dialogue; the wait then clears
    // the closing second before Pip's zone is entered.
    advance(2);
    seconds(1.1);

    walkTo(away);
    walkTo(byPip);
    pressTalk();
    frames(2);
    ASSERT_TRUE(manager->dialogueOn);
    EXPECT_EQ(shownText(), "앗! 들켜 버렸네.");
    EXPECT_EQ(pip->dialogue.loc, Location::Korean);
}

} // namespace
} // namespace lv::test
