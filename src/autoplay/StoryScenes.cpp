// The scenes between the levels: the splash, the title's menu, the narrated story pages and the
// ending, each left by its button once a player would have seen or heard it.
#include "autoplay/Plans.h"
#include "platform/audio/AudioSource.h"

namespace lv::autoplay {

Task playBoot(Bot& bot) {
    // The splash goes on by itself.
    co_await bot.seconds(0);
}

Task playTitle(Bot& bot, Progress& progress) {
    if (progress.endingSeen) {
        bot.report().milestone("back at the title after the ending", bot.now());
        progress.backAtTitle = true;
        co_return;
    }
    co_await bot.until([&] { return bot.tryPressOperation("StartButton"); }, 20,
                       "the title's new-game button");
    co_await bot.seconds(0.5);
    // A saved game is there: the warning asks first, and a new game starts over.
    if (bot.tryPressOperation("ResetStartButton"))
        bot.report().milestone("new game over the saved one", bot.now());
    else
        bot.report().milestone("new game", bot.now());
    progress.started = true;
}

Task playStory(Bot& bot) {
    co_await bot.seconds(0.5);
    AudioSource* narration = nullptr;
    if (SceneObject* n = bot.find("Narrator")) narration = n->getComponent<AudioSource>();
    if (narration) {
        co_await bot.until([&] { return !narration->isPlaying(); }, 120, "the narration to end");
        bot.report().milestone("narration heard to its end", bot.now());
    }
    co_await bot.pressWhenShown("StoryCanvas/Next", 30);
}

Task playEnding(Bot& bot, Progress& progress) {
    progress.endingSeen = true;
    bot.report().milestone("Episode complete: the ending", bot.now());
    co_await bot.seconds(4);
    co_await bot.pressWhenShown("EndingCanvas/Home", 60);
}

} // namespace lv::autoplay
