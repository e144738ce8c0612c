/*
 * Adds the flow components to the registry the caller passes in, one line per class, and keeps
 * nothing itself.
 */
#include "flow/FlowComponents.h"

#include "flow/About.h"
#include "flow/BGMvolume.h"
#include "flow/FadeBlack.h"
#include "flow/FpsViewer.h"
#include "flow/GameManager.h"
#include "flow/GameSceneManager.h"
#include "flow/ImageTint.h"
#include "flow/PlayerSettings.h"
#include "flow/PuzzleUISound.h"
#include "flow/SaveManager.h"
#include "flow/Sliders.h"
#include "flow/SplashScreen.h"
#include "flow/TutorialScreen.h"
#include "platform/content/Registry.h"

namespace lv {

// A new flow component needs both its include above and a line here. AudioFadeout has no line
// because it is no Component, only a holder of static functions that build sequences.
void registerFlowComponents(ComponentRegistry& registry) {
    registry.add<SplashScreen>();

    registry.add<GameSceneManager>();
    registry.add<SaveManager>();

    registry.add<FadeBlack>();
    registry.add<BGMvolume>();
    registry.add<ImageTint>();

    registry.add<GameManager>();
    registry.add<PuzzleUISound>();

    registry.add<TutorialScreen>();
    registry.add<About>();
    registry.add<Sliders>();
    registry.add<FpsViewer>();
    registry.add<PlayerSettings>();
}

} // namespace lv
