/*
 * Draws a random path for one side, opens its tiles and lights them in order. Entrances and tiles
 * only set flags; onFrame acts on them, one frame to reset and draw, the next to launch the wave.
 * Tiles are shared Handles taken from mT, so a path is an ordered selection of the same objects
 * that a reset walks over. The lighting sequence then works on its own copy of the path.
 */
#include "puzzles/memory_bridge/MemoryBridgeManager.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "player/AnimatorCalls.h"
#include "player/PlayerControl.h"
#include "puzzles/memory_bridge/MB_Tiles.h"

namespace lv {

Handle<MemoryBridgeManager> MemoryBridgeManager::Instance;

namespace {

// Gives null both for an empty slot and for an object without MB_Tiles, so callers need a single
// test.
MB_Tiles* tileOf(const Handle<SceneObject>& slot) {
    SceneObject* o = slot.get();
    return o ? o->getComponent<MB_Tiles>() : nullptr;
}

// The tile's own controller once it has begun; before that, the one on its object.
Handle<Animator> animatorOf(SceneObject& tile) {
    if (MB_Tiles* t = tile.getComponent<MB_Tiles>(); t && t->anim) return t->anim;
    return Handle<Animator>(tile.getComponent<Animator>());
}

} // namespace

void MemoryBridgeManager::describe(TypeBuilder<MemoryBridgeManager>& type) {
    type.LV_FIELD(startPositionA)
        .LV_FIELD(startPositionB)
        .LV_FIELD(startPuzzle)
        .LV_FIELD(mT)
        .LV_FIELD(tileType1)
        .LV_FIELD(tileType2)
        .LV_FIELD(tileType3)
        .LV_FIELD(BtileType1)
        .LV_FIELD(BtileType2)
        .LV_FIELD(BtileType3)
        .LV_FIELD(mbType)
        .LV_FIELD(isReset)
        .LV_FIELD(isTypeA)
        .LV_FIELD(notfirstA)
        .LV_FIELD(notfirstB)
        .LV_FIELD(audioSource)
        .check(&Self::checkContent)
        .LV_OP(TileSound);
}

void MemoryBridgeManager::onCreate() {
    // The first manager created stays the one that entrances and tiles reach.
    if (!Instance) Instance = this;
}

MemoryBridgeManager::TileList MemoryBridgeManager::pathFrom(std::initializer_list<int> entries) const {
    TileList path;
    for (int i : entries)
        path.push_back(i < int(mT.size()) ? mT[size_t(i)] : Handle<SceneObject>());
    return path;
}

// Every entry is visited by a reset and a start, and the paths pick theirs by index, so a hole in
// the list would otherwise show up only as a tile that never lights.
std::vector<std::pair<std::string, std::string>> MemoryBridgeManager::tileListProblems() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = 0; i < mT.size(); ++i)
        if (!tileOf(mT[i])) out.emplace_back("mT/" + std::to_string(i), "holds no tile (MB_Tiles)");
    // The highest index used in onBegin is 30, in BtileType1, so 31 entries are needed. Raise this
    // along with any higher index.
    if (mT.size() < 31)
        out.emplace_back("mT",
                         "has " + std::to_string(mT.size()) + " entries; the paths use entries up to 30");
    return out;
}

void MemoryBridgeManager::checkContent(ContentCheck& check) const {
    for (auto& [field, reason] : tileListProblems())
        check.problem(field, std::move(reason));
}

void MemoryBridgeManager::onBegin() {
    // A bridge built in code has had no content check: name its holes once here too.
    for (const auto& [field, reason] : tileListProblems())
        engine().log().error(object().path() + ": MemoryBridgeManager: " + field + ": " + reason);

    // The order of the indices is the order of lighting. These assignments replace any path that
    // the described fields held, and mT must be filled before they run.
    tileType1 = pathFrom({0, 3, 6, 7, 10, 9, 14});
    tileType2 = pathFrom({1, 4, 8, 11, 10, 12, 15});
    tileType3 = pathFrom({1, 3, 6, 7, 11, 13, 12, 15});
    BtileType1 = pathFrom({17, 23, 20, 24, 26, 27, 30});
    BtileType2 = pathFrom({24, 25, 21, 26, 20, 18, 28});
    BtileType3 = pathFrom({25, 24, 21, 28, 22, 17, 23});
    // Drops any state set earlier, so the first frame does not launch a wave that nobody asked
    // for.
    mbType = memoryBridgeType::Default;
    audioSource = getComponent<AudioSource>();
}

const MemoryBridgeManager::TileList& MemoryBridgeManager::pathOf(memoryBridgeType type) const {
    // Static because the function returns a reference, which must outlive the call.
    static const TileList none;
    switch (type) {
    case memoryBridgeType::Type1:
        return tileType1;
    case memoryBridgeType::Type2:
        return tileType2;
    case memoryBridgeType::Type3:
        return tileType3;
    case memoryBridgeType::BType1:
        return BtileType1;
    case memoryBridgeType::BType2:
        return BtileType2;
    case memoryBridgeType::BType3:
        return BtileType3;
    case memoryBridgeType::Default:
        break;
    }
    return none;
}

void MemoryBridgeManager::onFrame() {
    // A drawn path goes first. Requests that arrive meanwhile keep their flags and are handled a
    // frame later.
    if (mbType != memoryBridgeType::Default) {
        MemoryBridgeWave(pathOf(mbType));
        return;
    }
    // The reset has to come before the start: it raises "isOver" on the tiles and StartPuzzle
    // lowers it again. In the opposite order the path would be shown with "isOver" still raised.
    if (isReset) {
        log("reset");
        ResetPuzzle(mT);
        isReset = false;
    }
    if (startPuzzle) {
        StartPuzzle(mT);
        const int first = int(isTypeA ? memoryBridgeType::Type1 : memoryBridgeType::BType1);
        // Relies on the upper end being exclusive. Side A draws from 1 to 3, as 4 is already
        // BType1; side B draws from 4 to 6, and 7 is no state. The three types of a side must
        // therefore stay consecutive in the enum.
        mbType = memoryBridgeType(engine().random().range(first, first + 3));
        startPuzzle = false;
    }
}

void MemoryBridgeManager::ResetPuzzle(const TileList& allTiles) {
    for (const Handle<SceneObject>& slot : allTiles) {
        SceneObject* tile = slot.get();
        if (!tile) continue;
        // Done for any object in the list, with or without MB_Tiles; only the flags below need the
        // component.
        setAnimatorBool(animatorOf(*tile), "isOver", true);
        if (MB_Tiles* t = tile->getComponent<MB_Tiles>()) {
            t->isOpen = false;
            t->isOnce = false;
        }
    }
}

// Touches the animation alone. The tiles stay closed until MemoryBridgeWave opens the drawn path
// in the next frame.
void MemoryBridgeManager::StartPuzzle(const TileList& allTiles) {
    for (const Handle<SceneObject>& slot : allTiles)
        if (SceneObject* tile = slot.get()) setAnimatorBool(animatorOf(*tile), "isOver", false);
}

void MemoryBridgeManager::MemoryBridgeWave(const TileList& type) {
    // Back to Default at once, so a draw launches a single wave and onFrame can take new requests
    // while the tiles are still lighting.
    mbType = memoryBridgeType::Default;
    // A copy: the sequence outlives this frame and the path fields may be written by content.
    TileList path = type;
    // Must read the path before std::move hands it to the sequence.
    TileTriggerDeactivate(path);
    startSequence("ActivateTile", ActivateTile(std::move(path)));
}

// Despite the name, this only marks the tiles as open, so that stepping on them no longer starts a
// fall.
void MemoryBridgeManager::TileTriggerDeactivate(const TileList& type) {
    for (const Handle<SceneObject>& slot : type)
        if (MB_Tiles* t = tileOf(slot)) t->isOpen = true;
}

// Takes the list by value so that the sequence owns it across its waits; a reference to the
// caller's local would dangle after the first one.
Sequence MemoryBridgeManager::ActivateTile(TileList type) {
    for (const Handle<SceneObject>& slot : type) {
        if (SceneObject* tile = slot.get()) setAnimatorTrigger(animatorOf(*tile), "isOn");
        // Sounds for an empty slot too, so a hole in the path is heard but not seen.
        TileSound();
        co_await waitRealSeconds(kLightSeconds);
    }
    // The wait after the last tile counts as well: a path of seven tiles frees the player after
    // 5.6 s, the eight of tileType3 after 6.4 s.
    if (PlayerControl* player = PlayerControl::Instance.get()) player->pausePlayer = false;
}

void MemoryBridgeManager::TileSound() {
    if (AudioSource* source = audioSource.get()) source->playOneShot(source->clip());
}

} // namespace lv
