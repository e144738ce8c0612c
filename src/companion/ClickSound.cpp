/*
 * Quiets the source on the same object when enabled, then plays that source's clip once for each
 * click.
 */
#include "companion/ClickSound.h"
#include "platform/content/Registry.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace lv {

void ClickSound::describe(TypeBuilder<ClickSound>& type) {
    type.LV_FIELD(audioSource).LV_OP(Click);
}

void ClickSound::onEnable() {
    AudioSource* source = getComponent<AudioSource>();
    audioSource = source;
    if (!source) {
        engine().log().error("ClickSound on '" + object().path() + "' has no AudioSource beside it");
        return;
    }
    source->setPlayOnCreate(false);
    // A source switched on before this component may already have started its clip.
    if (source->isPlaying()) source->stop();
    source->setVolume(kVolume);
}

void ClickSound::Click() {
    // The handle is empty when onEnable found no source, and a click then does nothing.
    if (AudioSource* source = audioSource.get()) source->playOneShot(source->clip());
}

} // namespace lv
