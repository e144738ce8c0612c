// The dialogue box's states: opening, advancing sentence by sentence, closing, the closing second
// in which nothing starts, and the popup of an item.
#include <gtest/gtest.h>

#include "dialogue/Dialogue.h"
#include "dialogue/DialogueTrigger.h"
#include "dialogue/DialogueWorld.h"

namespace lv::test {
namespace {

// UID gets one entry per sentence, and its size is taken before the move empties the argument.
Dialogue lines(std::vector<std::string> sentences) {
    Dialogue d;
    d.UID.assign(sentences.size(), "");
    d.sentences = std::move(sentences);
    return d;
}

// The name becomes the suffix of the generated test name, so it must be unique in the table and
// hold only letters, digits or underscores.
struct LengthCase {
    const char* name;
    std::vector<std::string> sentences;
};

class DialogueLength : public DialogueWorld, public ::testing::WithParamInterface<LengthCase> {};

// With no sentences the loop is skipped, so StartDialogue alone must already have led to the
// closed state checked below it. With three, the arrow shows for the first two and the close mark
// for the third.
TEST_P(DialogueLength, EachAdvanceShowsTheNextSentenceAndTheOneAfterTheLastCloses) {
    const std::vector<std::string>& said = GetParam().sentences;
    manager->StartDialogue(lines(said));
    for (size_t i = 0; i < said.size(); ++i) {
        SCOPED_TRACE("sentence " + std::to_string(i + 1));
        EXPECT_EQ(shownText(), said[i]);
        EXPECT_TRUE(manager->dialogueOn);
        EXPECT_TRUE(player->pausePlayer);
        EXPECT_TRUE(iconShown());
        EXPECT_EQ(iconPicture(), i + 1 == said.size() ? "DialogueClose" : "DialogueArrow")
            << "the close mark shows together with the last sentence";
        frames(1);
        manager->DisplayNextSentence();
    }
    // Closed: the player is free at once; the box plays its close and hides a second later.
    EXPECT_FALSE(manager->dialogueOn);
    EXPECT_FALSE(player->pausePlayer);
    EXPECT_FALSE(boxOpen());
    EXPECT_TRUE(boxActive());
    EXPECT_TRUE(manager->disableTrigger);
    // 57 frames here and 6 more below put the two checks at 0.95 s and 1.05 s, either side of the
    // one second close.
    seconds(0.95);
    EXPECT_TRUE(boxActive());
    seconds(0.1);
    EXPECT_FALSE(boxActive());
    EXPECT_FALSE(manager->disableTrigger);
}

INSTANTIATE_TEST_SUITE_P(Table, DialogueLength,
                         ::testing::Values(LengthCase{"None", {}}, LengthCase{"One", {"Hello."}},
                                           LengthCase{"Three", {"One.", "Two.", "Three."}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogueWorld, TheBoxStartsHiddenAndOpensWithTheFirstSentence) {
    EXPECT_FALSE(boxActive());
    manager->StartDialogue(lines({"First.", "Second."}));
    EXPECT_TRUE(boxActive());
    EXPECT_TRUE(boxOpen());
    EXPECT_EQ(shownText(), "First.");
    // The flag is already set while the box is open, not just during its close.
    EXPECT_TRUE(manager->disableTrigger);
}

// An item with a popup, carried by the stand-in player.
class Popup : public DialogueWorld {
public:
    SceneObject* cube = nullptr;
    DialogueTrigger* popup = nullptr;
    void SetUp() override {
        DialogueWorld::SetUp();
        // The cube lies one unit from the player, but tests hand it over directly, so no sensor or
        // tap is involved.
        cube = &spawn("ItemPopupCube", {0, 0.25f, -9});
        frames(2);
        popup = cube->getComponent<DialogueTrigger>();
        ASSERT_NE(popup, nullptr);
    }
};

// The checks fall at 3.4 s, still open, and 3.6 s, closing. The box is hidden by 4.65 s, a little
// over a second after the close at 3.5 s.
TEST_F(Popup, ShowsTheFirstSentenceWithoutFreezingAndClosesItselfAfterThreeAndAHalfSeconds) {
    pickUp(*player, *cube);
    EXPECT_TRUE(boxActive());
    EXPECT_EQ(shownText(), "A lantern cube! It hums softly in your hands.");
    EXPECT_FALSE(iconShown());
    EXPECT_FALSE(player->pausePlayer);
    EXPECT_FALSE(manager->dialogueOn);
    EXPECT_TRUE(manager->disableTrigger);
    seconds(1);
    drop(*player); // it closes on time even though the cube was put down
    seconds(2.4);
    EXPECT_TRUE(boxOpen());
    // The popup leaves the player unpaused, so both flags are set by hand here; otherwise the
    // checks after the close would pass without anything being reset.
    manager->firstUI_Click = true;
    player->pausePlayer = true;
    seconds(0.2);
    EXPECT_FALSE(boxOpen());
    EXPECT_FALSE(player->pausePlayer) << "its end releases the player like any end";
    EXPECT_FALSE(manager->firstUI_Click);
    seconds(1.05);
    EXPECT_FALSE(boxActive());
    EXPECT_FALSE(manager->disableTrigger);
}

// A pending AnimEnd call is the sign that a popup was accepted. The shown text alone would not
// tell, since the box keeps its last sentence after closing.
TEST_F(Popup, StartsAreDroppedWhileADialogueIsOpenAndDuringTheClosingSecond) {
    manager->StartDialogue(lines({"Busy."}));
    popup->ItemActive();
    EXPECT_EQ(shownText(), "Busy.");
    EXPECT_FALSE(popup->isInvoking("AnimEnd")) << "a dropped popup schedules no close";

    manager->DisplayNextSentence(); // closes
    seconds(0.5);
    popup->ItemActive();
    EXPECT_FALSE(popup->isInvoking("AnimEnd"));
    EXPECT_EQ(shownText(), "Busy.");

    // Together with the half second above this makes 1.1 s since the close.
    seconds(0.6); // the second is over: a popup shows again
    popup->ItemActive();
    EXPECT_TRUE(popup->isInvoking("AnimEnd"));
    EXPECT_EQ(shownText(), "A lantern cube! It hums softly in your hands.");
}

TEST_F(DialogueWorld, ARecordWhoseListsDifferInLengthShowsItsTextsAsAuthored) {
    SceneObject& mossa = spawn("NPCMossa", {0, 0, 0});
    auto* trigger = mossa.findChild("TalkZone")->getComponent<DialogueTrigger>();
    // Shortening UID and then replacing the sentences makes the record uneven. The frames that
    // follow give the broadcaster its chance to refresh the texts, which must leave the first
    // sentence as written.
    trigger->dialogue.UID.pop_back();
    trigger->dialogue.sentences = {"Left as written.", "Also as written.", "And this."};
    frames(2);
    EXPECT_EQ(trigger->dialogue.sentences[0], "Left as written.");
}

} // namespace
} // namespace lv::test
