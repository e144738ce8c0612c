// Lifting, carrying and setting down, shared by every level's plan.
#include <glm/geometric.hpp>

#include "autoplay/Plans.h"
#include "player/PlayerControl.h"

namespace lv::autoplay {

namespace {
std::string carriedName(Bot& bot) {
    const SceneObject* item = bot.player().currentHoldingItem.get();
    return item ? item->name() : "";
}

bool standing(Bot& bot, const std::string& nightmare) {
    return bot.find(nightmare + "/Wall") != nullptr;
}

} // namespace

// Walks up to something lying on the ground, from the side the player stands on so as not to
// shove it first, until the prompt says it is in reach; then lifts it.
Task lift(Bot& bot, Handle<SceneObject> item, std::string what) {
    if (!item) throw Stuck("cannot see " + what);
    // Each try a little closer, as a player edges in when the prompt does not show yet (a slow
    // frame may have carried the player past, or the item rolled).
    for (int attempt = 0; attempt < 5 && !bot.carrying(); ++attempt) {
        if (!item) throw Stuck(what + " is gone");
        const glm::vec3 at = item->position();
        glm::vec3 from = bot.playerAt() - at;
        from.y = 0;
        from = glm::length(from) > 0.01f ? glm::normalize(from) : glm::vec3(0, 0, -1);
        co_await bot.walkTo(at + from * (0.6f - 0.1f * float(attempt)), 0.15f, 20,
                            [&] { return bot.inReachOf(item.get()); });
        co_await bot.seconds(0.2);
        // A tap held over a slow frame counts as a press, not a tap: tap again.
        for (int tap = 0; tap < 4 && bot.inReachOf(item.get()) && !bot.carrying(); ++tap)
            co_await bot.tap();
    }
    if (!bot.carrying()) throw Stuck(what + " did not come up");
    if (bot.player().currentHoldingItem.get() != item.get())
        throw Stuck("lifted " + carriedName(bot) + " instead of " + what);
}

Task setDown(Bot& bot, std::string where) {
    for (int tap = 0; tap < 4 && bot.carrying(); ++tap)
        co_await bot.tap();
    if (bot.carrying()) throw Stuck("what was carried would not go down " + where);
}

// A purple star carried into the mist before a nightmare's wall and set down there dispels it.
Task dispel(Bot& bot, const std::string& nightmare, glm::vec3 inTheMist) {
    co_await bot.walkTo(inTheMist, 0.3f, 30);
    co_await setDown(bot, "in the nightmare's mist");
    co_await bot.until([&] { return !standing(bot, nightmare); }, 3, "the nightmare to give way");
}

} // namespace lv::autoplay
