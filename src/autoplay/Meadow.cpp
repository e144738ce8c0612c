// The tutorial meadow: the tutorial's pages read and clicked away, the cube set down on the
// pond's stone so the lotus flowers wake the old tree, and the yellow lantern laid at its roots.
#include "autoplay/Plans.h"

namespace lv::autoplay {

Task playMeadow(Bot& bot) {
    // Each page's button shows once the page is up; a player reads it and goes on.
    for (const char* page : {"TutorialButton1", "TutorialButton2", "TutorialButton3"}) {
        co_await bot.until([&] { return bot.tryPressOperation(page); }, 20, "the tutorial page's button");
        co_await bot.seconds(0.3);
    }
    bot.report().milestone("tutorial pages read", bot.now());

    co_await lift(bot, bot.findNamed("MeadowCube"), "the cube");
    co_await bot.walkTo(bot.where("Platform"), 0.15f, 30);
    co_await setDown(bot, "on the pond's stone");
    bot.report().milestone("cube set down on the pond's stone", bot.now());
    co_await bot.until([&] { return bot.shows("LivingTree/Crown"); }, 10, "the lotus water to wake the tree");
    bot.report().milestone("the lotus flowers spray: the old tree lives", bot.now());

    co_await lift(bot, bot.findNamed("YellowLantern"), "the yellow lantern");
    const glm::vec3 tree = bot.where("OldTree");
    co_await bot.walkTo({tree.x + 1.0f, 0, tree.z - 0.5f}, 0.15f, 30);
    co_await setDown(bot, "among the tree's roots");
    co_await bot.until([&] { return bot.frozen(); }, 2, "the tree's finale");
    bot.report().milestone("lantern laid at the living tree: Episode complete", bot.now());
}

} // namespace lv::autoplay
