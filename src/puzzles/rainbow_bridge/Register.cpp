/*
 * Registers the rainbow bridge's enum names and then its components. The manager and the tile each
 * have a Colors enum with equal numbers for Red to Purple, and RainbowBridge::ColorPressed casts
 * one to the other, so the two must stay in step.
 */
#include "platform/content/Registry.h"
#include "puzzles/rainbow_bridge/RBManager.h"
#include "puzzles/rainbow_bridge/RainbowBridge.h"
#include "puzzles/rainbow_bridge/UI_End.h"

namespace lv::puzzles {

void register_rainbow_bridge(ComponentRegistry& registry) {
    using C = RBManager::Colors;
    registry.addEnum<C>({{"Red", C::Red},
                         {"Orange", C::Orange},
                         {"Yellow", C::Yellow},
                         {"Green", C::Green},
                         {"Blue", C::Blue},
                         {"Indigo", C::Indigo},
                         {"Purple", C::Purple},
                         {"Null", C::Null}});
    using T = RainbowBridge::Colors;
    // There is no Null row: a tile has one of seven colours, and only the manager's state can be
    // empty.
    registry.addEnum<T>({{"Red", T::Red},
                         {"Orange", T::Orange},
                         {"Yellow", T::Yellow},
                         {"Green", T::Green},
                         {"Blue", T::Blue},
                         {"Indigo", T::Indigo},
                         {"Purple", T::Purple}});
    registry.add<RBManager>();
    registry.add<RainbowBridge>();
    registry.add<UI_End>();
}

} // namespace lv::puzzles
