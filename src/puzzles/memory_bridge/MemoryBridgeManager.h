#pragma once
// The memory bridge: two fields of floor tiles (side A and side B) that the player crosses by
// stepping only on the path that was lit once. One manager per scene serves both sides and the
// one list of tiles, mT; entrances (MB_Entrance) and tiles (MB_Tiles) hand it work through the
// request flags startPuzzle and isReset, which its next frame consumes:
//
//   Default --(start request)--> one of the six paths --(next frame: MemoryBridgeWave)--> Default
//
// A reset requested in the same frame as a start runs first. The lighting sequence runs on by
// itself after the state is back to Default and releases the player after its last wait.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class AudioSource;

class MemoryBridgeManager : public Component {
    LV_COMPONENT(MemoryBridgeManager)

    enum class memoryBridgeType : int32_t {
        Default = 0,
        Type1 = 1, // side A
        Type2 = 2,
        Type3 = 3,
        BType1 = 4, // side B
        BType2 = 5,
        BType3 = 6,
    };
    using TileList = std::vector<Handle<SceneObject>>;

    static Handle<MemoryBridgeManager> Instance;

    static constexpr int kTileSlots = 40;
    // Real seconds between two tiles of the shown path, so a paused game does not stretch it.
    static constexpr double kLightSeconds = 0.8;

    Handle<SceneObject> startPositionA;
    Handle<SceneObject> startPositionB;
    bool startPuzzle = false;
    TileList mT = TileList(kTileSlots);
    TileList tileType1, tileType2, tileType3;
    TileList BtileType1, BtileType2, BtileType3;
    memoryBridgeType mbType = memoryBridgeType::Default;
    bool isReset = false;
    bool isTypeA = true;
    bool notfirstA = false;
    bool notfirstB = false;
    Handle<AudioSource> audioSource;

    void onCreate() override;
    void onBegin() override;
    void onFrame() override;

    // Every tile of the list back to closed, its "isOver" raised.
    void ResetPuzzle(const TileList& allTiles);
    // "isOver" lowered on every tile of the list: a path is about to be shown.
    void StartPuzzle(const TileList& allTiles);
    void MemoryBridgeWave(const TileList& type);
    // Opens the whole path at once, before any of it lights.
    void TileTriggerDeactivate(const TileList& type);
    Sequence ActivateTile(TileList type);
    void TileSound();

    // The path a state shows; empty for Default.
    const TileList& pathOf(memoryBridgeType type) const;

    void checkContent(ContentCheck& check) const;

private:
    // (field, reason) for each slot of mT that cannot serve as a tile.
    std::vector<std::pair<std::string, std::string>> tileListProblems() const;
    // One path from its entries of mT; entries that are missing leave an empty slot (reported).
    TileList pathFrom(std::initializer_list<int> entries) const;
};

} // namespace lv
