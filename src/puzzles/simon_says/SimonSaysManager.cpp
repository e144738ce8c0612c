/*
 * Runs the memory waves and sets the right answer. onBegin builds reordered copies of the authored
 * tiles and effects. A wave then takes two passes of onFrame: the first chooses a type for the
 * level and an answer position, the second starts ActivateTile with the matching lists.
 * ActivateTile shows effect i on tile i, writes i into that tile's tileNumber, and ends with the
 * answer's effect on sT_Final. SS_Tiles later compares tileNumber with correctOne and changes
 * level, which the next wave reads.
 */
#include "puzzles/simon_says/SimonSaysManager.h"

#include <array>
#include <string>

#include "platform/content/Content.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "player/PlayerControl.h"
#include "puzzles/simon_says/SS_Tiles.h"

namespace lv {

namespace {

using Pattern = std::array<int, SimonSaysManager::kTileCount>;

// Showing order, position 0 first; the effect patterns are the same on every level.
constexpr Pattern kLocation1{1, 4, 0, 2, 3};
// Each pattern must hold every index from 0 to 4 once. Here simonTiles[4] is shown first and gets
// number 0, then simonTiles[0] gets 1. A repeated index would number one tile twice and leave
// another with an old number.
constexpr Pattern kLocation2{4, 0, 1, 3, 2};
constexpr Pattern kLocation3{2, 3, 0, 4, 1};
// These index a level's effect list. A repeat would put the same effect on two tiles, while only
// one of their numbers counts as right.
constexpr Pattern kEffectType1{3, 2, 1, 4, 0};
constexpr Pattern kEffectType2{1, 3, 2, 0, 4};
constexpr Pattern kEffectType3{1, 0, 4, 3, 2};

// A short authored list leaves empty entries (already reported) rather than reading past it.
template <class T> std::vector<T> pick(const std::vector<T>& from, const Pattern& pattern) {
    std::vector<T> out;
    out.reserve(pattern.size());
    // The result has one entry per pattern position whatever the length of from. With 3 entries
    // and {1, 4, 0, 2, 3} it is from[1], empty, from[0], from[2], empty.
    for (int i : pattern)
        out.push_back(size_t(i) < from.size() ? from[size_t(i)] : T{});
    return out;
}

} // namespace

void SimonSaysManager::describe(TypeBuilder<SimonSaysManager>& type) {
    type.LV_FIELD(startPuzzle)
        .LV_FIELD(duringWave)
        .LV_FIELD(sT_Final)
        .LV_FIELD(simonTiles)
        .LV_FIELD(level1_effects)
        .LV_FIELD(level2_effects)
        .LV_FIELD(level3_effects)
        .LV_FIELD(correctOne)
        .LV_FIELD(level)
        .LV_FIELD(location1)
        .LV_FIELD(location2)
        .LV_FIELD(location3)
        .LV_FIELD(effect1_1)
        .LV_FIELD(effect1_2)
        .LV_FIELD(effect1_3)
        .LV_FIELD(effect2_1)
        .LV_FIELD(effect2_2)
        .LV_FIELD(effect2_3)
        .LV_FIELD(effect3_1)
        .LV_FIELD(effect3_2)
        .LV_FIELD(effect3_3)
        .LV_FIELD(effectTime)
        .LV_FIELD(ssType)
        .LV_OP(CheckLevel)
        .check(&Self::checkContent);
}

void SimonSaysManager::checkContent(ContentCheck& check) const {
    const auto wants = [&](const char* field, size_t size, auto isSet, const auto& list) {
        // Asks for exactly five, whereas reportShortLists accepts more, since the patterns read no
        // index above 4.
        if (size != size_t(kTileCount))
            check.problem(field, "holds " + std::to_string(size) + " entries; a level needs one per tile, " +
                                     std::to_string(kTileCount));
        for (size_t i = 0; i < list.size(); ++i)
            if (!isSet(list[i])) check.problem(std::string(field) + "/" + std::to_string(i), "is empty");
    };
    const auto tileSet = [](const Handle<SceneObject>& h) { return bool(h); };
    const auto effectSet = [](const TemplateRef& t) { return !t.empty(); };
    wants("simonTiles", simonTiles.size(), tileSet, simonTiles);
    wants("level1_effects", level1_effects.size(), effectSet, level1_effects);
    wants("level2_effects", level2_effects.size(), effectSet, level2_effects);
    wants("level3_effects", level3_effects.size(), effectSet, level3_effects);
}

void SimonSaysManager::onCreate() {
    if (!Instance) Instance = this;
}

void SimonSaysManager::onBegin() {
    reportShortLists();
    location1 = pick(simonTiles, kLocation1);
    location2 = pick(simonTiles, kLocation2);
    location3 = pick(simonTiles, kLocation3);
    effect1_1 = pick(level1_effects, kEffectType1);
    effect1_2 = pick(level1_effects, kEffectType2);
    effect1_3 = pick(level1_effects, kEffectType3);
    effect2_1 = pick(level2_effects, kEffectType1);
    effect2_2 = pick(level2_effects, kEffectType2);
    effect2_3 = pick(level2_effects, kEffectType3);
    effect3_1 = pick(level3_effects, kEffectType1);
    effect3_2 = pick(level3_effects, kEffectType2);
    effect3_3 = pick(level3_effects, kEffectType3);
    // A type stored in the content starts no wave; onFrame has to see startPuzzle first.
    ssType = ssLevelType::Default;
}

void SimonSaysManager::reportShortLists() const {
    auto check = [this](const char* field, size_t size) {
        if (size < size_t(kTileCount))
            engine().log().error(object().path() + ": SimonSaysManager." + field + " holds " +
                                 std::to_string(size) + " entries, needs " + std::to_string(kTileCount));
    };
    check("simonTiles", simonTiles.size());
    check("level1_effects", level1_effects.size());
    check("level2_effects", level2_effects.size());
    check("level3_effects", level3_effects.size());
}

void SimonSaysManager::onFrame() {
    if (ssType == ssLevelType::Default) {
        if (!startPuzzle) return;
        CheckLevel();
        // The draw starts at 1, so the effect shown first is not the answer.
        randomInt = engine().random().range(1, 3);
        // Cleared even when CheckLevel chose nothing, so at level 4 a request is dropped rather
        // than tried again every frame.
        startPuzzle = false;
        return;
    }
    const EffectOrder& effects = effectOrderOf(ssType);
    // The answer's effect comes from the same list and position that ActivateTile uses, so it
    // matches a tile of this wave. Example: LV1_Type2 with randomInt 2 gives level1_effects[2];
    // simonTiles[1] shows it and gets number 2, and correctOne becomes 2.
    const TemplateRef finalEffect =
        size_t(randomInt) < effects.size() ? effects[size_t(randomInt)] : TemplateRef{};
    startSequence("ActivateTile", ActivateTile(tileOrderOf(ssType), effects, finalEffect));
    // Set back in the same pass, or the next frame would start a second wave.
    ssType = ssLevelType::Default;
    correctOne = randomInt;
}

void SimonSaysManager::CheckLevel() {
    int first = 0;
    switch (level) {
    case 1:
        effectTime = 1;
        first = int(ssLevelType::LV1_Type1);
        break;
    case 2:
        effectTime = 1;
        first = int(ssLevelType::LV2_Type1);
        break;
    case 3:
        first = int(ssLevelType::LV3_Type1);
        break;
    default:
        return;
    }
    // Needs the three types of a level to be consecutive in the enum: at level 2 an offset of 1
    // gives LV2_Type2. The offset must stay below 3, which would lead past the level's own types.
    ssType = ssLevelType(first + engine().random().range(0, 3));
}

const SimonSaysManager::TileOrder& SimonSaysManager::tileOrderOf(ssLevelType type) const {
    // Static because a reference is returned; an ordinary local would be gone when the caller
    // reads it.
    static const TileOrder none;
    switch (type) {
    case ssLevelType::LV1_Type1:
        return location1;
    case ssLevelType::LV1_Type2:
        return location2;
    case ssLevelType::Default:
        return none;
    default:
        return location3; // level 1's third type and every wave of levels 2 and 3
    }
}

const SimonSaysManager::EffectOrder& SimonSaysManager::effectOrderOf(ssLevelType type) const {
    static const EffectOrder none;
    switch (type) {
    case ssLevelType::LV1_Type1:
        return effect1_1;
    case ssLevelType::LV1_Type2:
        return effect1_2;
    case ssLevelType::LV1_Type3:
        return effect1_3;
    case ssLevelType::LV2_Type1:
        return effect2_1;
    case ssLevelType::LV2_Type2:
        return effect2_2;
    case ssLevelType::LV2_Type3:
        return effect2_3;
    case ssLevelType::LV3_Type1:
        return effect3_1;
    case ssLevelType::LV3_Type2:
        return effect3_2;
    case ssLevelType::LV3_Type3:
        return effect3_3;
    case ssLevelType::Default:
        break;
    }
    return none;
}

void SimonSaysManager::setPlayerPaused(bool paused) const {
    if (PlayerControl* player = PlayerControl::Instance.get()) player->pausePlayer = paused;
}

// Takes its lists by value, so the wave keeps its own copies while it is suspended between waits.
Sequence SimonSaysManager::ActivateTile(TileOrder location, EffectOrder effectType, TemplateRef finalEffect) {
    Content* content = engine().service<Content>();
    // Stays true when the sequence ends; SS_Tiles clears it when the cube is judged, and until
    // then SS_Entrance keeps its volume off.
    duringWave = true;
    setPlayerPaused(true);
    co_await waitRealSeconds(kLeadInSeconds);
    for (size_t i = 0; i < effectType.size(); ++i) {
        // A missing tile still uses up its turn and its wait, so the later tiles keep their
        // numbers and timing.
        SceneObject* tile = i < location.size() ? location[i].get() : nullptr;
        if (tile) {
            if (content && !effectType[i].empty())
                if (SceneObject* effect = content->instantiate(effectType[i], tile))
                    effect->setPosition(tile->position());
            if (SS_Tiles* t = tile->getComponentInChildren<SS_Tiles>(true))
                t->tileNumber = SS_Tiles::tileNo(i);
        }
        co_await waitRealSeconds(effectTime);
    }
    co_await waitRealSeconds(kLeadOutSeconds);
    if (SceneObject* stand = sT_Final.get(); stand && content && !finalEffect.empty())
        if (SceneObject* effect = content->instantiate(finalEffect, stand))
            effect->setPosition(stand->position());
    ssType = ssLevelType::Default;
    stopAllSequences();
    setPlayerPaused(false);
    log("wave over");
}

} // namespace lv
