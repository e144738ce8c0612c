/*
 * Changes scene along two routes: loadAtOnce asks the engine straight away, while fadeOutThenLoad
 * first waits behind the overlay and can recover when the load does not start. leaveTitle and
 * fadeMusic note what they changed in hiddenUI_, musicFaded_ and musicVolume_, and
 * comeBackAfterFailedLoad uses those notes to undo it. currentScene, taken in onCreate, is the
 * base from which the next scene's index is counted.
 */
#include "flow/GameSceneManager.h"
#include "platform/content/Registry.h"

#include "flow/AudioFadeout.h"
#include "flow/FadeBlack.h"
#include "localization/RequiredService.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceService.h"
#include "platform/storage/Storage.h"

namespace lv {

void GameSceneManager::describe(TypeBuilder<GameSceneManager>& type) {
    type.LV_FIELD(bgmSource)
        .LV_FIELD(fadeIn)
        .LV_FIELD(fadeOut)
        .LV_FIELD(isPaused)
        .LV_FIELD(PauseMenuUI)
        .LV_FIELD(resetWarningUI)
        .LV_FIELD(OptionUI)
        .LV_FIELD(aboutUI)
        .LV_FIELD(makeSureResetUI)
        .LV_FIELD(makeSureExitUI)
        .LV_FIELD(levelToLoad)
        .LV_OP(StartButton)
        .LV_OP(ResetStartButton)
        .LV_OP(DontReset)
        .LV_OP(LoadButton)
        .LV_OP(OptionButton)
        .LV_OP(AboutButton)
        .LV_OP(GameQuit)
        .LV_OP(PauseButton)
        .LV_OP(RestartSceneButton)
        .LV_OP(ExitToMenuButton)
        .LV_OP(RestartButton)
        .LV_OP(HomeButton)
        .LV_OP(NextScene)
        .LV_OP(FinalHome)
        .LV_OP(Level2)
        .LV_OP(Level3);
}

void GameSceneManager::onCreate() {
    if (!Instance) Instance = this;
    currentScene = engine().activeScene();
}

void GameSceneManager::onBegin() {
    if (SceneObject* o = fadeIn.get()) o->setActive(true);
}

// --- Title

void GameSceneManager::StartButton() {
    // With a save present this press only opens the warning; the new game then starts from
    // ResetStartButton, which also removes the save.
    if (requiredService<Storage>(*this, "save store").save().exists(kSaveKey)) {
        setActive(resetWarningUI, true, "resetWarningUI");
        return;
    }
    leaveTitle();
    startSequence("LoadNewScene", LoadNewScene());
}

void GameSceneManager::ResetStartButton() {
    leaveTitle();
    startSequence("LoadNewScene", LoadNewScene());
    // The sequence started above waits 2 s of game time before it loads, so the save is already
    // gone when the next scene comes up.
    requiredService<Storage>(*this, "save store").save().remove(kSaveKey);
}

void GameSceneManager::DontReset() {
    setActive(resetWarningUI, false, "resetWarningUI");
}

void GameSceneManager::LoadButton() {
    SaveStore& save = requiredService<Storage>(*this, "save store").save();
    // Without a save there is no index to load, so the press does nothing and the title stays as
    // it is.
    if (!save.exists(kSaveKey)) return;
    leaveTitle();
    levelToLoad = save.loadInt(kSaveKey);
    startSequence("LoadSavedScene", LoadSavedScene(levelToLoad));
}

void GameSceneManager::OptionButton() {
    toggle(OptionUI, "OptionUI", true);
}

void GameSceneManager::AboutButton() {
    toggle(aboutUI, "aboutUI", true);
}

void GameSceneManager::GameQuit() {
    requiredService<DeviceService>(*this, "device service").quit();
}

// --- Pause menu

void GameSceneManager::PauseButton() {
    if (!isPaused) {
        setActive(PauseMenuUI, true, "PauseMenuUI");
        engine().setTimeScale(0);
        isPaused = true;
    } else {
        setActive(PauseMenuUI, false, "PauseMenuUI");
        engine().setTimeScale(1);
        isPaused = false;
        // A confirmation left open would still be switched on at the next pause, so both are
        // closed together with the menu.
        setActive(makeSureResetUI, false, "makeSureResetUI");
        setActive(makeSureExitUI, false, "makeSureExitUI");
    }
}

void GameSceneManager::RestartSceneButton() {
    toggle(makeSureResetUI, "makeSureResetUI", false);
}

void GameSceneManager::ExitToMenuButton() {
    toggle(makeSureExitUI, "makeSureExitUI", false);
}

void GameSceneManager::RestartButton() {
    log("reset button activated");
    // The pause menu has set the time scale to 0, and this route does not pass through
    // PauseButton's resume branch, so time is set running again here.
    engine().setTimeScale(1);
    setActive(fadeOut, true, "fadeOut");
    loadAtOnce(currentScene.index);
}

void GameSceneManager::HomeButton() {
    engine().setTimeScale(1);
    setActive(fadeOut, true, "fadeOut");
    loadAtOnce(kHomeScene);
}

// --- Story scenes and shortcuts

void GameSceneManager::NextScene() {
    // Tested directly rather than through setActive, so a scene without an overlay moves on with
    // no warning in the log.
    if (SceneObject* o = fadeOut.get()) o->setActive(true);
    loadAtOnce(currentScene.index + 1);
}

void GameSceneManager::FinalHome() {
    fadeMusic();
    // Borrows the saved-scene sequence as a timed load of a fixed index: the title follows after 8
    // s, and the save is neither read nor changed.
    startSequence("LoadSavedScene", LoadSavedScene(kHomeScene));
}

void GameSceneManager::Level2() {
    setActive(fadeOut, true, "fadeOut");
    loadAtOnce(5);
}

void GameSceneManager::Level3() {
    setActive(fadeOut, true, "fadeOut");
    loadAtOnce(7);
}

// --- Timed scene changes

Sequence GameSceneManager::LoadNewScene() {
    // Not a coroutine itself: the index is worked out at the call and handed to fadeOutThenLoad.
    // From scene 4 this builds a load of scene 5 after 2 s.
    return fadeOutThenLoad(kNewSceneWait, currentScene.index + 1);
}

Sequence GameSceneManager::LoadNextSceneForMap() {
    return fadeOutThenLoad(kMapSceneWait, currentScene.index + 1);
}

Sequence GameSceneManager::LoadSavedScene(std::int32_t sceneIndex) {
    return fadeOutThenLoad(kMapSceneWait, sceneIndex);
}

Sequence GameSceneManager::fadeOutThenLoad(double seconds, int sceneIndex) {
    setActive(fadeOut, true, "fadeOut");
    co_await waitSeconds(seconds);
    auto load = engine().loadSceneAsync(sceneIndex);
    // Failing to start is the only failure that leaves this scene in place: a load that a later
    // request replaces hands over to that one.
    if (load->failed) {
        comeBackAfterFailedLoad(sceneIndex);
        co_return;
    }
    co_await waitFor(load);
}

// Each part is tested on its own, because the failed load may belong to a finale, which hid no
// menu and faded no music through this manager.
void GameSceneManager::comeBackAfterFailedLoad(int sceneIndex) {
    engine().log().warning(object().path() + ":GameSceneManager: scene " + std::to_string(sceneIndex) +
                           " did not load; back to scene " + std::to_string(currentScene.index) + " (" +
                           currentScene.name + ")");
    if (SceneObject* o = fadeOut.get()) o->setActive(false);
    if (SceneObject* o = fadeIn.get()) {
        o->setActive(true);
        if (auto* fade = o->getComponent<FadeBlack>()) fade->Replay();
    }
    if (SceneObject* ui = hiddenUI_.get()) ui->setActive(true);
    hiddenUI_.reset();
    if (musicFaded_ && bgmSource) {
        // A short wait may have cut the fade-out short: fade back in to where the music was.
        stopSequences("FadeMusic");
        // FadeIn takes the volume it finds as its target, so the old one must be back first: music
        // that began at 0.6 and had sunk to 0.2 would otherwise rise only to 0.2 again.
        bgmSource->setVolume(musicVolume_);
        startSequence("FadeMusic", AudioFadeout::FadeIn(bgmSource, kMusicFadeStep));
    }
    // Cleared so that the next fadeMusic records the volume afresh.
    musicFaded_ = false;
}

// --- Helpers

void GameSceneManager::leaveTitle() {
    if (SceneObject* ui = engine().findWithTag("UI")) {
        ui->setActive(false);
        // Kept so that a failed load can show the same menu again without another search by tag.
        hiddenUI_ = ui;
    }
    fadeMusic();
}

void GameSceneManager::fadeMusic() {
    // Story and test scenes may have no music of their own; nothing to fade then.
    if (!bgmSource) return;
    // Recorded only by the first of several calls; a second one in mid-fade would store an already
    // lowered volume as the one to return to.
    if (!musicFaded_) musicVolume_ = bgmSource->volume();
    // From volume 1 in steps of 0.022 the fade takes 46 steps, about 5.4 s at 60 frames per
    // second: longer than the 2 s wait of LoadNewScene, but done within the 8 s of the other two
    // sequences.
    startSequence("FadeMusic", AudioFadeout::FadeOut(bgmSource, kMusicFadeStep));
    musicFaded_ = true;
}

void GameSceneManager::loadAtOnce(int sceneIndex) {
    engine().loadScene(sceneIndex);
}

void GameSceneManager::setActive(const Handle<SceneObject>& object, bool on, const char* field) {
    if (SceneObject* o = object.get()) return o->setActive(on);
    // The parameter named object hides the component's own object(), hence the this-> in front of
    // it.
    engine().log().warning(this->object().path() + ":GameSceneManager: " + field +
                           " is not set; nothing to switch " + (on ? "on" : "off"));
}

// An unset handle counts as off, so the call below asks for "on" and setActive logs the warning.
// With inHierarchy, a panel whose own switch is on under a switched-off parent counts as hidden,
// and is switched on rather than off.
void GameSceneManager::toggle(const Handle<SceneObject>& object, const char* field, bool inHierarchy) {
    const SceneObject* o = object.get();
    const bool on = o && (inHierarchy ? o->activeInHierarchy() : o->activeSelf());
    setActive(object, !on, field);
}

} // namespace lv
