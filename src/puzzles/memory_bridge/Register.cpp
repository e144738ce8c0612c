/*
 * Makes the memory bridge known to the component registry: first the names of two enums'
 * constants, then the three component types.
 */
#include "platform/content/Registry.h"
#include "puzzles/memory_bridge/MB_Entrance.h"
#include "puzzles/memory_bridge/MB_Tiles.h"
#include "puzzles/memory_bridge/MemoryBridgeManager.h"

namespace lv::puzzles {

void register_memory_bridge(ComponentRegistry& registry) {
    // The table is written out by hand, so a constant added to memoryBridgeType has no name in the
    // registry until a row is added here.
    registry.addEnum<MemoryBridgeManager::memoryBridgeType>({
        {"Default", MemoryBridgeManager::memoryBridgeType::Default},
        {"Type1", MemoryBridgeManager::memoryBridgeType::Type1},
        {"Type2", MemoryBridgeManager::memoryBridgeType::Type2},
        {"Type3", MemoryBridgeManager::memoryBridgeType::Type3},
        {"BType1", MemoryBridgeManager::memoryBridgeType::BType1},
        {"BType2", MemoryBridgeManager::memoryBridgeType::BType2},
        {"BType3", MemoryBridgeManager::memoryBridgeType::BType3},
    });
    registry.addEnum<MB_Entrance::MBType>(
        {{"typeA", MB_Entrance::MBType::typeA}, {"typeB", MB_Entrance::MBType::typeB}});
    registry.add<MemoryBridgeManager>();
    registry.add<MB_Entrance>();
    registry.add<MB_Tiles>();
}

} // namespace lv::puzzles
