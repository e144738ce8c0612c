// The music garden, from its gate to the horn.
#include "autoplay/Plans.h"

namespace lv::autoplay {

Task playMusicGarden(Bot& bot) {
    co_await bot.seconds(0.5);
    throw Stuck("the music garden is not played yet");
}

} // namespace lv::autoplay
