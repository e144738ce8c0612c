#pragma once
// The melody-cube puzzle of a scene: three flags, one per note, that the platforms set while the
// cube of that note sits on its own platform. The frame after all three are set the puzzle is
// complete, once: the progress display is cleared after its delay, the completion effect and the
// reward appear at dreamCatcherPosition (children of the manager), and platform1..3 switch off.
// The platforms then dismiss their cubes.
#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class MelodyCubeManager : public Component {
    LV_COMPONENT(MelodyCubeManager)
    Handle<SceneObject> platform1;
    Handle<SceneObject> platform2;
    Handle<SceneObject> platform3;
    static inline Handle<MelodyCubeManager> Instance;
    bool melodyTriggered_C = false;
    bool melodyTriggered_D = false;
    bool melodyTriggered_E = false;
    bool isFin = false;
    TemplateRef dreamCatcherFac;
    TemplateRef createEffectFac;
    Handle<SceneObject> dreamCatcherPosition;

    void onCreate() override;
    void onFrame() override;
    void PuzzleComplete();

private:
    void createAtRewardPoint(const TemplateRef& what);
};

} // namespace lv
