// The tutorial meadow: the tutorial's pages read and clicked away, the cube set down on the
// pond's stone so the lotus flowers wake the old tree, and the yellow lantern laid at its roots.
#include <glm/geometric.hpp>

#include "autoplay/Plans.h"

namespace lv::autoplay {

namespace {
const char* const kFlowers[] = {"LotusPond/FlowerNorth", "LotusPond/FlowerWest", "LotusPond/FlowerSouth"};
const char* const kPages[] = {"TutorialButton1", "TutorialButton2", "TutorialButton3"};
} // namespace

Task playMeadow(Bot& bot) {
    // Each page's button shows once the page is up; a player reads it and goes on.
    for (const char* page : kPages) {
        co_await bot.until([&] { return bot.tryPressOperation(page); }, 20, "the tutorial page's button");
        co_await bot.seconds(0.3);
    }
    bot.report().milestone("tutorial pages read", bot.now());

    co_await lift(bot, bot.findNamed("MeadowCube"), "the cube");
    // Onto the stone through the open side between the flowers, so the cube in hand brushes none.
    const glm::vec3 stone = bot.where("Platform");
    glm::vec3 open(0);
    for (const char* flower : kFlowers)
        open += stone - bot.where(flower);
    open.y = 0;
    open = glm::length(open) > 0.01f ? glm::normalize(open) : glm::vec3(1, 0, 0);
    const glm::vec3 side(-open.z, 0, open.x);
    const glm::vec3 beside = stone + open * 3.0f;
    // Round the pond to its open side, the way that stays clear of it.
    const glm::vec3 round = beside + side * (glm::dot(bot.playerAt() - stone, side) > 0 ? 3.5f : -3.5f);
    co_await bot.walkTo(round, 0.3f, 30);
    co_await bot.walkTo(beside, 0.3f, 30);
    co_await bot.walkTo(stone, 0.15f, 20);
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
