// The built-in player in the real rainbow valley, under different seeds: it crosses every puzzle
// with the player's controls, brings the lantern to the tree and arrives in the music garden, and
// says so as it goes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "GameComponents.h"
#include "autoplay/Autoplay.h"
#include "platform/app/Session.h"

namespace lv {
namespace {

struct SeedCase {
    const char* name;
    unsigned long long seed;
};

TEST(ValleyPlaythrough, EveryPuzzleIsSolvedAndTheTreeSendsThePlayerOnUnderAnySeed) {
    for (const SeedCase& c : {SeedCase{"seed 1", 1}, SeedCase{"seed 5", 5}}) {
        SCOPED_TRACE(c.name);
        std::string dir = ::testing::TempDir() + "lv-autoplay-XXXXXX";
        ASSERT_TRUE(::mkdtemp(dir.data()));
        AppOptions options;
        options.headless = true;
        options.autoplay = true;
        options.contentDir = LV_CONTENT_DIR;
        options.dataDir = dir;
        options.scene = 4;
        options.seed = c.seed;
        options.systemLanguage = "English";
        std::ostringstream said;
        {
            Session session(options, registerGameComponents);
            session.setAutopilot([&](Engine& e, const PlatformServices& s) {
                return std::make_unique<autoplay::Autoplay>(e, s, said);
            });
            ASSERT_TRUE(session.start());
            while (session.engine().activeScene().index != 5 && session.engine().time().realTime < 300 &&
                   !session.finished())
                session.frame(1.0 / 60);
            EXPECT_EQ(session.engine().activeScene().index, 5) << said.str();
        }
        std::filesystem::remove_all(dir);
        const std::string text = said.str();
        for (const char* line :
             {"Rainbow valley: memory bridge crossed (side A, ", "Simon-Says wave 3 answered",
              "Rainbow valley: Simon-Says room solved", "Rainbow valley: rainbow bridge crossed",
              "Rainbow valley: lantern set down at the tree: Episode complete"})
            EXPECT_NE(text.find(line), std::string::npos) << "missing \"" << line << "\" in\n" << text;
        EXPECT_EQ(text.find("stuck"), std::string::npos) << text;
    }
}

} // namespace
} // namespace lv
