#include "flow/PuzzleUISound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

namespace lv {

void PuzzleUISound::onBegin() {
    audio = getComponent<AudioSource>();
}

void PuzzleUISound::PlaySound() {
    audio->playOneShot(audio->clip());
}

} // namespace lv
