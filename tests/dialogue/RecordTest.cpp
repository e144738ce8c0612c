// Dialogue records: how content writes them, and how they follow the language every frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogue/Dialogue.h"
#include "dialogue/DialogueTrigger.h"
#include "dialogue/DialogueWorld.h"

namespace lv::test {
namespace {

// Collects what the reader complains about.
class Complaints : public ReadContext {
public:
    std::vector<std::string> said;
    void error(std::string message) override { said.push_back(std::move(message)); }
    // Deferred object lookups are dropped, so nothing read through this context gets a scene
    // reference filled in later.
    void deferObject(std::string, std::function<std::string(SceneObject*)>) override {}
    // Claims that any asset exists, so a complaint in these tests cannot come from a failed asset
    // lookup.
    bool hasAsset(std::string_view, std::string_view) override { return true; }
};

struct BadRecord {
    const char* name;
    const char* json;
    const char* complaint;
};

class MalformedRecord : public ::testing::TestWithParam<BadRecord> {};

TEST_P(MalformedRecord, IsReportedWithWhatIsWrong) {
    Complaints ctx;
    Dialogue d;
    FieldTraits<Dialogue>::read(nlohmann::json::parse(GetParam().json), d, ctx);
    // One complaint containing the expected text is enough: the reader may report other things
    // too, and the wording around that text is free to change.
    EXPECT_THAT(ctx.said, ::testing::Contains(::testing::HasSubstr(GetParam().complaint)));
}

// The record's name becomes the end of the test's name, so it must be unique in the table and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, MalformedRecord,
                         ::testing::Values(BadRecord{"NotAnObject", R"(["Hello"])",
                                                     "expected {\"UID\": [...], \"sentences\": [...]}"},
                                           BadRecord{"MisspeltKey", R"({"UIDs": ["A"], "sentences": ["a"]})",
                                                     "unknown key 'UIDs'"},
                                           BadRecord{"SentenceNotText", R"({"UID": ["A"], "sentences": [3]})",
                                                     "expected a string"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DialogueRecord, ReadsAndWritesBothLists) {
    Complaints ctx;
    Dialogue d;
    const auto json = nlohmann::json::parse(R"({"UID": ["A", "B"], "sentences": ["a", "b"]})");
    FieldTraits<Dialogue>::read(json, d, ctx);
    EXPECT_TRUE(ctx.said.empty());
    EXPECT_EQ(d.UID, (std::vector<std::string>{"A", "B"}));
    // Comparing parsed JSON ignores spacing and key order. This is also what checks the sentences,
    // since only the UIDs are compared directly.
    EXPECT_EQ(FieldTraits<Dialogue>::write(d), json);
}

TEST_F(DialogueWorld, EveryRecordFollowsTheLanguageEachFrameShownOrNot) {
    SceneObject& mossa = spawn("NPCMossa", {0, 0, 0});
    Dialogue& lines = mossa.findChild("TalkZone")->getComponent<DialogueTrigger>()->dialogue;
    frames(1);
    LanguageManager::nowLoc = Location::Korean;
    // No conversation is opened and the player does not approach, so a single frame after the
    // switch has to be enough to refresh the record.
    frames(1);
    EXPECT_EQ(lines.loc, Location::Korean);
    EXPECT_EQ(lines.sentences[0], "어머, 길손이구나! 요즘은 이 들판을 지나는 이가 드물단다.");
}

TEST_F(DialogueWorld, ACopiedCharacterKeepsItsOwnRecordUpToDate) {
    SceneObject& mossa = spawn("NPCMossa", {0, 0, 0});
    frames(1);
    SceneObject* copy = content->clone(mossa);
    ASSERT_NE(copy, nullptr);
    // The order matters: the copy is made while the original's record exists, then that record
    // goes, and a frame passes before the language changes. A copy that relied on the original for
    // its updates would keep the old language.
    engine.destroy(
        mossa.findChild("TalkZone")->getComponent<DialogueTrigger>()); // the original's record goes
    frames(1);
    LanguageManager::nowLoc = Location::Korean;
    frames(1);
    Dialogue& lines = copy->findChild("TalkZone")->getComponent<DialogueTrigger>()->dialogue;
    EXPECT_EQ(lines.sentences[2], "큐브 옆에 서서 화면 아래쪽을 누르면 들 수 있어. 다시 누르면 내려놓고.");
}

} // namespace
} // namespace lv::test
