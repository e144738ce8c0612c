#pragma once
// Moves between the scenes of the build list: the title's buttons (new game, continue, start
// over), the pause menu (pause, restart, back to the title), the options and about panels, and
// the timed scene changes that finales start.
//
// Scene indices the flow relies on: 1 the title, current + 1 the next scene, 5 and 7 the targets
// of Level2 and Level3, and the saved "levelToLoad" for continue. "Current" is the scene that was
// active when this manager was created.
//
// Every scene change switches fadeOut on first. Leaving the title also fades bgmSource out, and
// hides the object tagged "UI" (the title's button group). The three loading sequences wait in
// game seconds, so a pause (time scale 0) holds a load back until the game resumes.
//
// LoadNewScene, LoadNextSceneForMap and LoadSavedScene only build the sequence: whoever starts it
// runs it on its own component (a finale's sequence ends if the finale's object goes away first).
// Each playable scene brings its own manager, which takes over Instance when the scene loads.
//
// A timed load that cannot start (an index outside the build list, say from an old save, or a
// scene file that does not load) must not leave the player on a black screen: the engine has
// logged why, the old scene stays, and this manager brings it back: fadeOut off, fadeIn run
// again, and when it was leaving the title, the menu shown and the music faded back in. The save
// is kept as it was.
#include <cstdint>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class GameSceneManager : public Component {
    LV_COMPONENT(GameSceneManager)
    static constexpr const char* kSaveKey = "levelToLoad";
    static constexpr int kHomeScene = 1;
    static constexpr float kMusicFadeStep = 0.022f;
    static constexpr double kNewSceneWait = 2;
    static constexpr double kMapSceneWait = 8;

    static inline Handle<GameSceneManager> Instance;

    Handle<AudioSource> bgmSource;
    SceneInfo currentScene;
    Handle<SceneObject> fadeIn;
    Handle<SceneObject> fadeOut;
    bool isPaused = false;
    Handle<SceneObject> PauseMenuUI;
    Handle<SceneObject> resetWarningUI;
    Handle<SceneObject> OptionUI;
    Handle<SceneObject> aboutUI;
    Handle<SceneObject> makeSureResetUI;
    Handle<SceneObject> makeSureExitUI;
    std::int32_t levelToLoad = 0;

    void onCreate() override;
    void onBegin() override;

    // Title.
    void StartButton();
    void ResetStartButton();
    void DontReset();
    void LoadButton();
    void OptionButton();
    void AboutButton();
    void GameQuit();
    // Pause menu.
    void PauseButton();
    void RestartSceneButton();
    void ExitToMenuButton();
    void RestartButton();
    void HomeButton();
    // Story scenes and shortcuts.
    void NextScene();
    void FinalHome();
    void Level2();
    void Level3();

    Sequence LoadNewScene();
    Sequence LoadNextSceneForMap();
    Sequence LoadSavedScene(std::int32_t sceneIndex);

private:
    Sequence fadeOutThenLoad(double seconds, int sceneIndex);
    void leaveTitle();
    void fadeMusic();
    void comeBackAfterFailedLoad(int sceneIndex);
    void loadAtOnce(int sceneIndex);
    // Switches an authored object on or off; an unset one is reported instead.
    void setActive(const Handle<SceneObject>& object, bool on, const char* field);
    // The panels of the title go by whether they show; the pause menu's by their own switch.
    void toggle(const Handle<SceneObject>& object, const char* field, bool inHierarchy);

    Handle<SceneObject> hiddenUI_; // the title's menu, while a load from it is under way
    bool musicFaded_ = false;
    float musicVolume_ = 1; // bgmSource's volume when its fade-out began
};

} // namespace lv
