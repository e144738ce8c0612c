#include "flow/FlowComponents.h"

#include "flow/About.h"
#include "flow/BGMvolume.h"
#include "flow/FadeBlack.h"
#include "flow/FpsViewer.h"
#include "flow/GameManager.h"
#include "flow/GameSceneManager.h"
#include "flow/ImageTint.h"
#include "flow/PuzzleUISound.h"
#include "flow/SaveManager.h"
#include "flow/Sliders.h"
#include "flow/SplashScreen.h"
#include "flow/TutorialScreen.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/ui/UiImage.h"

namespace lv {

void registerFlowComponents(ComponentRegistry& registry) {
    registry.add<SplashScreen>();

    using G = GameSceneManager;
    registry.add<G>("GameSceneManager")
        .field("bgmSource", &G::bgmSource)
        .field("fadeIn", &G::fadeIn)
        .field("fadeOut", &G::fadeOut)
        .field("isPaused", &G::isPaused)
        .field("PauseMenuUI", &G::PauseMenuUI)
        .field("resetWarningUI", &G::resetWarningUI)
        .field("OptionUI", &G::OptionUI)
        .field("aboutUI", &G::aboutUI)
        .field("makeSureResetUI", &G::makeSureResetUI)
        .field("makeSureExitUI", &G::makeSureExitUI)
        .field("levelToLoad", &G::levelToLoad)
        .op("StartButton", &G::StartButton)
        .op("ResetStartButton", &G::ResetStartButton)
        .op("DontReset", &G::DontReset)
        .op("LoadButton", &G::LoadButton)
        .op("OptionButton", &G::OptionButton)
        .op("AboutButton", &G::AboutButton)
        .op("GameQuit", &G::GameQuit)
        .op("PauseButton", &G::PauseButton)
        .op("RestartSceneButton", &G::RestartSceneButton)
        .op("ExitToMenuButton", &G::ExitToMenuButton)
        .op("RestartButton", &G::RestartButton)
        .op("HomeButton", &G::HomeButton)
        .op("NextScene", &G::NextScene)
        .op("FinalHome", &G::FinalHome)
        .op("Level2", &G::Level2)
        .op("Level3", &G::Level3);
    registry.add<SaveManager>("SaveManager").field("scene", &SaveManager::scene);

    registry.add<FadeBlack>("FadeBlack")
        .field("fadeSpeed", &FadeBlack::fadeSpeed)
        .field("fadeImage", &FadeBlack::fadeImage);
    registry.add<BGMvolume>("BGMvolume");
    registry.add<ImageTint>("ImageTint");

    registry.add<GameManager>("GameManager")
        .field("PuzzleUIAnim", &GameManager::PuzzleUIAnim)
        .field("BGM", &GameManager::BGM)
        .field("mainUI", &GameManager::mainUI)
        .field("episodeComplete", &GameManager::episodeComplete)
        .op("PuzzleUI_On", &GameManager::PuzzleUI_On)
        .op("PuzzleUI_Off", &GameManager::PuzzleUI_Off)
        .op("AllOff", &GameManager::AllOff);
    registry.add<PuzzleUISound>("PuzzleUISound").op("PlaySound", &PuzzleUISound::PlaySound);

    registry.add<TutorialScreen>("TutorialScreen")
        .field("pauseScreen", &TutorialScreen::pauseScreen)
        .field("tutorialScreen1", &TutorialScreen::tutorialScreen1)
        .field("tutorialScreen2", &TutorialScreen::tutorialScreen2)
        .field("tutorialScreen3", &TutorialScreen::tutorialScreen3)
        .op("Tutorial", &TutorialScreen::Tutorial)
        .op("TutorialButton1", &TutorialScreen::TutorialButton1)
        .op("TutorialButton2", &TutorialScreen::TutorialButton2)
        .op("TutorialButton3", &TutorialScreen::TutorialButton3)
        .op("UI_Switch", &TutorialScreen::UI_Switch);
    registry.add<About>("About")
        .field("title_main", &About::title_main)
        .field("about_KOR", &About::about_KOR)
        .field("about_ENG", &About::about_ENG)
        .field("websiteAddress", &About::websiteAddress)
        .op("LanguageUpdate", &About::LanguageUpdate)
        .op("Website", &About::Website);
    registry.add<Sliders>("Sliders").op("Focus", &Sliders::Focus);
    registry.add<FpsViewer>("fpsViewer")
        .field("isViewFpsText", &FpsViewer::isViewFpsText)
        .op("ViewFpsButton", &FpsViewer::ViewFpsButton);
}

} // namespace lv
