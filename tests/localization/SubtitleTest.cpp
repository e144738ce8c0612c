// The narration of each story scene can be read as well as heard: while the voice speaks, its
// words stand on screen in the player's language.
#include <gtest/gtest.h>

#include "flow/GameRun.h"
#include "localization/LanguagesData.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/TextLabel.h"

using namespace lv;
using namespace lv::test;

namespace {

struct NarratedScene {
    const char* name;
    int scene;
    const char* language;
    Location location;
    const char* voice;
    const char* textKey;
};

TEST(Subtitles, EveryNarrationShowsItsWordsInThePlayersLanguageWhileItSpeaks) {
    for (const NarratedScene& c : {
             NarratedScene{"opening in English", 2, "English", Location::English, "NarrationOpening_ENG",
                           "STORY_OPENING"},
             NarratedScene{"opening in Korean", 2, "Korean", Location::Korean, "NarrationOpening_KOR",
                           "STORY_OPENING"},
             NarratedScene{"interlude in English", 6, "English", Location::English, "NarrationInterlude_ENG",
                           "STORY_INTERLUDE"},
         }) {
        SCOPED_TRACE(c.name);
        GameRun run;
        // The opening as a new game reaches it, through the title; the interlude on its own.
        if (c.scene == 2) {
            run.start(0, {pressAt(3, "StartButton")}, c.language);
            run.runUntil(6.5);
            ASSERT_EQ(run.sceneIndex(), 2);
        } else {
            run.start(c.scene, {}, c.language);
            run.runFor(1.5);
        }
        const auto& voice = run.component<AudioSource>("Narrator");
        EXPECT_EQ(voice.clip().name, c.voice);
        ASSERT_TRUE(voice.isPlaying());
        ASSERT_TRUE(run.shows("StoryCanvas/Narration")) << "the words are on screen while the voice speaks";
        const std::string shown = run.component<TextLabel>("StoryCanvas/Narration").text;
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(shown, LanguagesData::Instance(run.engine()).GetData(c.textKey, c.location));
        EXPECT_TRUE(run.problems().empty()) << run.problems().front();
    }
}

} // namespace
