#pragma once
// The Simon-Says room's manager: draws a wave for the current level when the entrance asks,
// shows it on the five tiles and copies one of its effects onto the stand.
//
// Per frame, by ssType:
//   Default     if startPuzzle: CheckLevel (the wave type), then randomInt from {1, 2}
//               (in that order, from the shared generator); startPuzzle = false.
//   a wave type start ActivateTile with that type's tile order and effect order, the final
//               effect being entry randomInt of the effect order; ssType = Default;
//               correctOne = randomInt.
//
// A wave (ActivateTile, real seconds): freeze the player; 1 s; each of the five tiles in the
// tile order gets its effect and its position number, one every effectTime; 1 s; the final
// effect on the stand, the player is released, "wave over". The right tile is the one shown
// second or third, so answers 0, 3 and 4 never occur.
//
// Levels 1..3; 4 once solved, after which start requests draw nothing.
#include <cstdint>
#include <vector>

#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class SimonSaysManager : public Component {
    LV_COMPONENT(SimonSaysManager)

    enum class ssLevelType : int32_t {
        Default = 0,
        LV1_Type1 = 1,
        LV1_Type2 = 2,
        LV1_Type3 = 3,
        LV2_Type1 = 4,
        LV2_Type2 = 5,
        LV2_Type3 = 6,
        LV3_Type1 = 7,
        LV3_Type2 = 8,
        LV3_Type3 = 9,
    };
    static constexpr int kTileCount = 5;
    static constexpr double kLeadInSeconds = 1;
    static constexpr double kLeadOutSeconds = 1;

    using TileOrder = std::vector<Handle<SceneObject>>;
    using EffectOrder = std::vector<TemplateRef>;

    static inline Handle<SimonSaysManager> Instance;
    // The answer position drawn with the last start request: 1 or 2.
    static inline int randomInt = 0;

    bool startPuzzle = false;
    bool duringWave = false;
    Handle<SceneObject> sT_Final;
    TileOrder simonTiles = TileOrder(kTileCount);
    EffectOrder level1_effects, level2_effects, level3_effects;
    int correctOne = 0;
    int level = 1;
    TileOrder location1, location2, location3;
    EffectOrder effect1_1, effect1_2, effect1_3;
    EffectOrder effect2_1, effect2_2, effect2_3;
    EffectOrder effect3_1, effect3_2, effect3_3;
    float effectTime = 1;
    ssLevelType ssType = ssLevelType::Default;

    void onCreate() override;
    void onBegin() override;
    void onFrame() override;

    void CheckLevel();
    Sequence ActivateTile(TileOrder location, EffectOrder effectType, TemplateRef finalEffect);

    // The tile order and effect order a wave type shows; empty lists for Default.
    const TileOrder& tileOrderOf(ssLevelType type) const;
    const EffectOrder& effectOrderOf(ssLevelType type) const;

    void checkContent(ContentCheck& check) const;

private:
    void reportShortLists() const;
    void setPlayerPaused(bool paused) const;
};

} // namespace lv
