// The language as a player meets it: chosen from the device at the first start, kept after that,
// switched on the options panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "flow/GameRun.h"
#include "localization/LanguageManager.h"
#include "localization/LanguagesData.h"
#include "localization/MyUiText.h"
#include "localization/NarManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "support/CaseNames.h"

using namespace lv;
using namespace lv::test;
using ::testing::HasSubstr;

namespace {

// Opens the data folder with a store of its own, so the answer is what was written there and not
// what the running game holds in memory. The empty callback keeps this store's messages out of the
// run's log.
std::string storedLanguage(const GameRun& run) {
    return PreferenceStore(run.dataDir(), [](const std::string&) {}).getString("Language");
}

// The system name is what the device reports; chosen and stored are the same outcome as the game
// holds it and as the preferences spell it.
struct FirstStart {
    const char* system;
    Location chosen;
    const char* stored;
};

class FirstStarts : public ::testing::TestWithParam<FirstStart> {};

} // namespace

TEST_P(FirstStarts, TakeTheDevicesLanguageOrEnglishAndStoreItOnce) {
    GameRun run;
    run.start(0, {}, GetParam().system);
    run.runUntil(3);
    EXPECT_EQ(LanguageManager::nowLoc, GetParam().chosen);
    EXPECT_EQ(storedLanguage(run), GetParam().stored);
    // Exactly one line: the choice is stored once, although by now the run has gone from scene 0
    // to the title.
    EXPECT_EQ(run.count(std::string("Save Language: ") + GetParam().stored), 1);

    // Later starts read the stored language, whatever the device says now, and log nothing.
    run.start(1, {}, "English");
    // The device now says English. In the Korean row that contradicts the stored value, so that
    // row proves which of the two wins.
    run.runUntil(1);
    EXPECT_EQ(LanguageManager::nowLoc, GetParam().chosen);
    // The count covers the current start, so the line logged by the first one is not seen here.
    EXPECT_EQ(run.count(std::string("Save Language: ") + GetParam().stored), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FirstStarts,
                         ::testing::Values(FirstStart{"Korean", Location::Korean, "Korean"},
                                           FirstStart{"Japanese", Location::English, "English"},
                                           FirstStart{"English", Location::English, "English"},
                                           FirstStart{"Unknown", Location::English, "English"}),
                         lv::test::caseNames([](const FirstStart& c) { return std::string(c.system); }));

TEST(LanguageSetting, AStoredLanguageThatIsNoLanguageOfTheGameIsReportedAndLeftAlone) {
    GameRun run;
    // Stored before the game starts, so the game meets it as if an earlier run had left it.
    PreferenceStore(run.dataDir(), [](const std::string&) {}).setString("Language", "Klingon");
    run.start(1, {}, "Korean");
    run.runUntil(1);
    // The device says Korean, yet English is used: a bad stored value falls back to English and
    // not to the device's language.
    EXPECT_EQ(LanguageManager::nowLoc, Location::English);
    EXPECT_EQ(storedLanguage(run), "Klingon");
    ASSERT_EQ(run.problems().size(), 1u);
    EXPECT_THAT(run.problems()[0], HasSubstr("'Klingon' is not one of the game's languages"));
}

TEST(LanguageSetting, TheKoreanButtonTurnsEveryVisibleTextAndPictureOnTheNextFrameAndIsKept) {
    GameRun run;
    run.start(1, {pressAt(1, "OptionButton"), pressAt(2, "SetKorean_Button")});
    run.runUntil(1.5);
    LanguagesData& table = LanguagesData::Instance(run.engine());
    const auto labels = run.engine().findComponents<MyUiText>();
    // The loops below would pass on an empty list, so the panel must really have brought up its
    // labels.
    ASSERT_GT(labels.size(), 10u);
    for (MyUiText* l : labels)
        EXPECT_EQ(l->getComponent<TextLabel>()->text, table.GetData(l->UID, Location::English)) << l->UID;

    // Half a frame past 2 s stops right after the frame that takes the press, away from rounding
    // at the edge. The texts get one more frame to follow.
    run.runUntil(2.0 + GameRun::kDt / 2); // the frame of the press
    run.runFor(GameRun::kDt);
    for (MyUiText* l : run.engine().findComponents<MyUiText>())
        EXPECT_EQ(l->getComponent<TextLabel>()->text, table.GetData(l->UID, Location::Korean)) << l->UID;
    // Pictures have no text key, so they are checked by the name of the Korean version.
    EXPECT_EQ(run.component<UiImage>("TitleCanvas/TitleLogo").picture.name, "TitleLogo_KOR");
    EXPECT_EQ(run.component<UiImage>("TitleCanvas/TitleUI/AboutPanel/Panel/Picture").picture.name,
              "About_KOR");
    // A literal text, so that this check does not rest on the table that the labels themselves
    // read from.
    EXPECT_EQ(run.component<TextLabel>("TitleCanvas/TitleUI/OptionsPanel/Panel/Heading").text, "설정");
    EXPECT_EQ(storedLanguage(run), "Korean") << "the button's second binding keeps the choice";
    EXPECT_EQ(run.count("Save Language: Korean"), 1);
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();
}

TEST(LanguageSetting, APlayingNarrationKeepsItsVoiceWhenTheLanguageChanges) {
    GameRun run;
    run.start(2);
    run.runFor(0.5);
    auto& voice = run.component<AudioSource>("Narrator");
    ASSERT_EQ(voice.clip().name, "NarrationOpening_ENG");
    ASSERT_TRUE(voice.isPlaying());
    // Assigned directly, as the story scene is run here without an options panel. This changes the
    // language in memory and stores nothing.
    LanguageManager::nowLoc = Location::Korean; // what the options' Korean button does
    run.runFor(1);
    EXPECT_EQ(voice.clip().name, "NarrationOpening_ENG");
    EXPECT_TRUE(voice.isPlaying());
    // The written narration does follow the change, so for the rest of the clip an English voice
    // goes with Korean text.
    EXPECT_EQ(run.component<TextLabel>("StoryCanvas/Narration").text,
              LanguagesData::Instance(run.engine()).GetData("STORY_OPENING", Location::Korean));
}

TEST(LanguageSetting, AKoreanPlayerHearsTheKoreanNarration) {
    GameRun run;
    run.start(0, {pressAt(3, "StartButton")}, "Korean");
    // Start at 3 s opens the story at 5 s; the narrator has then had 0.2 s to pick its clip by
    // language.
    run.runUntil(5.2);
    ASSERT_EQ(run.sceneIndex(), 2);
    EXPECT_EQ(run.component<AudioSource>("Narrator").clip().name, "NarrationOpening_KOR");
}

TEST(LanguageSetting, AMissingKeyOrTextShowsTheKeyAndIsLoggedOnce) {
    GameRun run;
    run.start(1);
    run.runFor(0.2);
    LanguagesData& data = LanguagesData::Instance(run.engine());
    // Forgets what the start itself logged, so that the problems counted below come from these
    // lookups alone.
    run.lines.clear();
    EXPECT_EQ(data.GetData("NO_SUCH_KEY", Location::Korean), "NO_SUCH_KEY");
    EXPECT_EQ(data.GetData("NO_SUCH_KEY", Location::Korean), "NO_SUCH_KEY");
    // The key is what was reported, so asking in another language adds no second line.
    EXPECT_EQ(data.GetData("NO_SUCH_KEY", Location::English), "NO_SUCH_KEY");
    // The key exists but the number 7 is neither language, which reaches the other failure: a
    // known key without a text. The key is shown here as well.
    EXPECT_EQ(data.GetData("TITLE_QUIT", Location(7)), "TITLE_QUIT");
    EXPECT_EQ(data.GetData("TITLE_QUIT", Location(7)), "TITLE_QUIT");
    // Five lookups, two reports. The assertion also guards the two indexes below.
    ASSERT_EQ(run.problems().size(), 2u) << "once per missing key, once per missing text";
    EXPECT_THAT(run.problems()[0], HasSubstr("text/LanguageData.csv: no text has the key 'NO_SUCH_KEY'"));
    EXPECT_THAT(run.problems()[1], HasSubstr("'TITLE_QUIT' has no 7 text"));
}

TEST(LanguageSetting, EveryTextOfEveryScenesLabelsIsInBothLanguages) {
    GameRun run;
    // One run is started afresh in each scene from 0 to 8, so scenes need not be reached by
    // playing.
    for (int scene = 0; scene <= 8; ++scene) {
        run.start(scene);
        // A few frames let the labels look up their texts, so that a missing key would be among
        // the problems checked below.
        run.runFor(0.1);
        std::vector<MyUiText*> labels; // on hidden panels too
        for (SceneObject* root : run.engine().roots())
            for (MyUiText* l : root->getComponentsInChildren<MyUiText>(true))
                labels.push_back(l);
        for (MyUiText* l : labels) {
            const LanguageEntry* entry = LanguagesData::Instance(run.engine()).find(l->UID);
            // A missing entry ends the test here, because the next two lines read through the
            // pointer.
            ASSERT_NE(entry, nullptr) << "scene " << scene << ": " << l->UID;
            // A null pointer means that the entry has no text in that language.
            EXPECT_NE(entry->text(Location::English), nullptr) << l->UID;
            EXPECT_NE(entry->text(Location::Korean), nullptr) << l->UID;
        }
        EXPECT_TRUE(run.problems().empty()) << "scene " << scene << ": " << run.problems().front();
    }
}
