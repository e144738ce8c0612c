/*
 * Fetches the AudioSource of its own object once at begin; PlaySound relies on that handle, so
 * onBegin must come first.
 */
#include "flow/PuzzleUISound.h"
#include "platform/content/Registry.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

namespace lv {

void PuzzleUISound::describe(TypeBuilder<PuzzleUISound>& type) {
    type.LV_OP(PlaySound);
}

void PuzzleUISound::onBegin() {
    audio = getComponent<AudioSource>();
}

void PuzzleUISound::PlaySound() {
    audio->playOneShot(audio->clip());
}

} // namespace lv
