// The built-in player through the whole game under different seeds: from the splash and a new
// game, every scene's puzzles in the order a player meets them, the ending and the title again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "GameComponents.h"
#include "autoplay/Autoplay.h"
#include "platform/app/Session.h"

namespace lv {
namespace {

struct Played {
    std::string said;
    int exitStatus = -1;
    int lastScene = -1;
};

Played playTheGame(unsigned long long seed, const std::string& language, double frameSeconds = 1.0 / 60) {
    std::string dir = ::testing::TempDir() + "lv-autoplay-XXXXXX";
    if (!::mkdtemp(dir.data())) throw std::runtime_error("no temporary folder");
    AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.contentDir = LV_CONTENT_DIR;
    options.dataDir = dir;
    options.seed = seed;
    options.systemLanguage = language;
    std::ostringstream said;
    Played out;
    {
        Session session(options, registerGameComponents);
        session.setAutopilot([&](Engine& e, const PlatformServices& s) {
            return std::make_unique<autoplay::Autoplay>(e, s, said);
        });
        if (session.start())
            while (!session.finished() && session.engine().time().realTime < 1200)
                session.frame(frameSeconds);
        out.exitStatus = session.exitStatus();
        out.lastScene = session.engine().activeScene().index;
    }
    std::filesystem::remove_all(dir);
    out.said = said.str();
    return out;
}

struct GameCase {
    const char* name;
    unsigned long long seed;
    const char* language;
};

TEST(GamePlaythrough, EveryScenesPuzzlesAreSolvedInOrderAndTheTitleComesBackAfterTheEnding) {
    for (const GameCase& c :
         {GameCase{"seed 3 in English", 3, "English"}, GameCase{"seed 6 in Korean", 6, "Korean"}}) {
        SCOPED_TRACE(c.name);
        const Played run = playTheGame(c.seed, c.language);
        EXPECT_EQ(run.exitStatus, 0) << run.said;
        EXPECT_EQ(run.lastScene, 1) << "back at the title";
        EXPECT_EQ(run.said.find("stuck"), std::string::npos) << run.said;
        // The milestones a player passes, in the order the game puts them in the way.
        size_t from = 0;
        for (const char* line : {
                 "Title: new game",
                 "Opening: narration heard to its end",
                 "Tutorial meadow: tutorial pages read",
                 "Tutorial meadow: the lotus flowers spray: the old tree lives",
                 "Tutorial meadow: lantern laid at the living tree: Episode complete",
                 "Rainbow valley: memory bridge crossed",
                 "Rainbow valley: Simon-Says room solved",
                 "Rainbow valley: rainbow bridge crossed",
                 "Rainbow valley: lantern set down at the tree: Episode complete",
                 "Music garden: purple star set down: the garden's nightmare gives way",
                 "Music garden: melody cubes solved",
                 "Music garden: xylophone chord held",
                 "Music garden: treehouse cubes on their platforms",
                 "Music garden: the humming cube found by ear",
                 "Music garden: fog cube set down in the fog",
                 "Music garden: second purple star set down",
                 "Music garden: yellow star let go in the horn: Episode complete",
                 "Interlude: narration heard to its end",
                 "Final scene: purple star set down: the first nightmare gives way",
                 "Final scene: the blue cube in its keystone",
                 "Final scene: purple star set down: the second nightmare gives way",
                 "Final scene: the purple star in its keystone",
                 "Final scene: yellow star set down at the goal",
                 "Ending: Episode complete: the ending",
                 "Title: back at the title after the ending",
                 "The whole game was played from the title to the ending and back",
             }) {
            const size_t at = run.said.find(line, from);
            ASSERT_NE(at, std::string::npos) << "missing, or out of order: \"" << line << "\" in\n"
                                             << run.said;
            from = at;
        }
        // Each melody cube went to the platform of the note it sang.
        for (const char* note : {"C", "D", "E"})
            EXPECT_NE(run.said.find(std::string("sang ") + note + "5 set on the " + note + " platform"),
                      std::string::npos)
                << run.said;
        EXPECT_NE(run.said.find("Summary: 10 scenes in "), std::string::npos) << run.said;
    }
}

// A slow machine draws 15 frames a second: every push then walks a stride four times as long and
// every tap spans whole frames, and the built-in player still plays the game through.
TEST(GamePlaythrough, TheWholeGameIsPlayedInSlowFramesToo) {
    const Played run = playTheGame(2, "English", 1.0 / 15);
    EXPECT_EQ(run.exitStatus, 0) << run.said;
    EXPECT_EQ(run.lastScene, 1) << "back at the title";
    EXPECT_NE(run.said.find("The whole game was played from the title to the ending and back"),
              std::string::npos)
        << run.said;
}

} // namespace
} // namespace lv
