/*
 * Registers the melody puzzle's three components and the note enum that the platforms use.
 */
#include "platform/content/Registry.h"
#include "puzzles/melody/MelodyCube.h"
#include "puzzles/melody/MelodyCubeManager.h"
#include "puzzles/melody/MelodyCubeTrigger.h"

namespace lv::puzzles {

void register_melody(ComponentRegistry& registry) {
    using T = MelodyCubeTrigger;
    // Pairs each enumerator with its text name. F and G are listed as well, although
    // MelodyCubeTrigger::flagFor has no flag for them.
    registry.addEnum<T::melodyState>({{"MelodyCubeC", T::melodyState::MelodyCubeC},
                                      {"MelodyCubeD", T::melodyState::MelodyCubeD},
                                      {"MelodyCubeE", T::melodyState::MelodyCubeE},
                                      {"MelodyCubeF", T::melodyState::MelodyCubeF},
                                      {"MelodyCubeG", T::melodyState::MelodyCubeG}});
    registry.add<MelodyCube>();
    registry.add<MelodyCubeManager>();
    registry.add<T>();
}

} // namespace lv::puzzles
