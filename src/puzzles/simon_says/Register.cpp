/*
 * Gives the registry the names of two Simon-Says enums and the four component types. Each enum
 * table comes before the component it is nested in or used by.
 */
#include "platform/content/Registry.h"
#include "puzzles/simon_says/SS_Entrance.h"
#include "puzzles/simon_says/SS_HintSign.h"
#include "puzzles/simon_says/SS_Tiles.h"
#include "puzzles/simon_says/SimonSaysManager.h"

namespace lv::puzzles {

void register_simon_says(ComponentRegistry& registry) {
    using M = SimonSaysManager;
    // SimonSaysManager::CheckLevel picks a wave by adding an offset to a level's first type, so
    // the order inside the enum matters; the order of these rows does not change those values.
    registry.addEnum<M::ssLevelType>({{"Default", M::ssLevelType::Default},
                                      {"LV1_Type1", M::ssLevelType::LV1_Type1},
                                      {"LV1_Type2", M::ssLevelType::LV1_Type2},
                                      {"LV1_Type3", M::ssLevelType::LV1_Type3},
                                      {"LV2_Type1", M::ssLevelType::LV2_Type1},
                                      {"LV2_Type2", M::ssLevelType::LV2_Type2},
                                      {"LV2_Type3", M::ssLevelType::LV2_Type3},
                                      {"LV3_Type1", M::ssLevelType::LV3_Type1},
                                      {"LV3_Type2", M::ssLevelType::LV3_Type2},
                                      {"LV3_Type3", M::ssLevelType::LV3_Type3}});
    registry.add<M>();
    registry.add<SS_Entrance>();
    // The manager casts showing positions 0 to 4 to this enum, and SS_Tiles compares the result as
    // an integer with correctOne, hence one row per position.
    registry.addEnum<SS_Tiles::tileNo>({{"tile0", SS_Tiles::tileNo::tile0},
                                        {"tile1", SS_Tiles::tileNo::tile1},
                                        {"tile2", SS_Tiles::tileNo::tile2},
                                        {"tile3", SS_Tiles::tileNo::tile3},
                                        {"tile4", SS_Tiles::tileNo::tile4}});
    registry.add<SS_Tiles>();
    registry.add<SS_HintSign>();
}

} // namespace lv::puzzles
