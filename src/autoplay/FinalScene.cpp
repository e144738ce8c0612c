// The starlit hill: the purple star dispels the two nightmares on the way up, the blue cube and
// the purple star fill their keystones, and the yellow star set down at the goal ends the game.
#include "autoplay/Plans.h"

namespace lv::autoplay {

namespace {

// An item set down on a keystone's slab: its lamp lights once the stone holds it.
Task fillKeystone(Bot& bot, const std::string& item, const std::string& keystone, const std::string& what) {
    co_await lift(bot, bot.findNamed(item), what);
    co_await bot.walkTo(bot.where(keystone), 0.4f, 40);
    co_await setDown(bot, "on its keystone");
    co_await bot.until([&] { return bot.shows(keystone + "/Lamp"); }, 4, "the keystone's lamp");
    bot.report().milestone(what + " in its keystone: its lamp lights", bot.now());
}

Task dispelWithTheStar(Bot& bot, const std::string& nightmare, const std::string& which) {
    co_await lift(bot, bot.findNamed("IT_PurpleStar"), "the purple star");
    const glm::vec3 wall = bot.where(nightmare);
    co_await dispel(bot, nightmare, {wall.x, 0, wall.z - 1.5f});
    bot.report().milestone("purple star set down: the " + which + " nightmare gives way", bot.now());
}

} // namespace

Task playFinalScene(Bot& bot) {
    co_await bot.seconds(0.5); // the fade-in
    co_await dispelWithTheStar(bot, "StartHill/FirstNightmare", "first");
    co_await fillKeystone(bot, "IT_BlueCube", "KeystoneMeadow/BlueKeystone", "the blue cube");
    co_await dispelWithTheStar(bot, "KeystoneMeadow/SecondNightmare", "second");
    co_await fillKeystone(bot, "IT_PurpleStar", "Summit/PurpleKeystone", "the purple star");
    co_await lift(bot, bot.findNamed("IT_YellowStar"), "the yellow star");
    co_await bot.walkTo(bot.where("Summit/FinalGoal"), 0.4f, 40);
    co_await setDown(bot, "at the goal");
    co_await bot.until([&] { return bot.frozen(); }, 2, "the goal to take the star");
    bot.report().milestone("yellow star set down at the goal: the closing shot", bot.now());
    co_await bot.until([&] { return bot.shows("FinalStars"); }, 10, "the closing shot");
    bot.report().milestone("the stars fall over the hill", bot.now());
}

} // namespace lv::autoplay
