// Rainbow valley, from the start meadow to the tree: the path meets the memory bridge, the
// Simon-Says room and the rainbow bridge in that order, then the yellow lantern goes to the tree.
#include "autoplay/Plans.h"

namespace lv::autoplay {

Task playRainbowValley(Bot& bot) {
    co_await bot.seconds(0.5); // the fade-in
    co_await crossMemoryBridge(bot);
    co_await solveSimonSays(bot);
    co_await crossRainbowBridge(bot);
    co_await lightTheTree(bot);
}

Task lightTheTree(Bot& bot) {
    co_await lift(bot, bot.findNamed("YellowLantern"), "the yellow lantern");
    bot.report().milestone("yellow lantern picked up", bot.now());
    const glm::vec3 tree = bot.where("Tree");
    co_await bot.walkTo({tree.x, 0, tree.z - 1.8f}, 0.15f, 20);
    co_await bot.tap();
    if (bot.carrying()) throw Stuck("the lantern would not go down at the tree");
    co_await bot.until([&] { return bot.frozen(); }, 2, "the tree's finale");
    bot.report().milestone("lantern set down at the tree: Episode complete", bot.now());
}

} // namespace lv::autoplay
