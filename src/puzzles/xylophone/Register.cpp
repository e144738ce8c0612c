/*
 * Registers the xylophone's manager and key components, with the text names for the eight notes a
 * key can have. Each name is spelled like its enumerator; C2 is the high C, which has its own
 * manager flag.
 */
#include "platform/content/Registry.h"
#include "puzzles/xylophone/XylophoneManager.h"
#include "puzzles/xylophone/XylophoneTrigger.h"

namespace lv::puzzles {

void register_xylophone(ComponentRegistry& registry) {
    using S = XylophoneTrigger::xylophoneState;
    registry.addEnum<S>({{"XylophoneC", S::XylophoneC},
                         {"XylophoneD", S::XylophoneD},
                         {"XylophoneE", S::XylophoneE},
                         {"XylophoneF", S::XylophoneF},
                         {"XylophoneG", S::XylophoneG},
                         {"XylophoneA", S::XylophoneA},
                         {"XylophoneB", S::XylophoneB},
                         {"XylophoneC2", S::XylophoneC2}});
    registry.add<XylophoneManager>();
    registry.add<XylophoneTrigger>();
}

} // namespace lv::puzzles
