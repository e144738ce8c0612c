#include "puzzles/melody/MelodyCube.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"

namespace lv {

void MelodyCube::describe(TypeBuilder<MelodyCube>& type) {
    type.LV_FIELD(audioSource).LV_FIELD(noteSound).LV_OP(MelodyCubeEffect).LV_OP(ItemActive);
}

void MelodyCube::onBegin() {
    audioSource = getComponent<AudioSource>();
}

void MelodyCube::ItemActive() {
    MelodyCubeEffect();
}

void MelodyCube::MelodyCubeEffect() {
    audioSource->playOneShot(noteSound);
}

} // namespace lv
