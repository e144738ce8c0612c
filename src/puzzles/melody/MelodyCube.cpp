/*
 * Plays the cube's note through the audio source on its own object. The item interface's
 * ItemActive call leads to MelodyCubeEffect, which relies on onBegin having looked up the source
 * first.
 */
#include "puzzles/melody/MelodyCube.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/Registry.h"

namespace lv {

void MelodyCube::describe(TypeBuilder<MelodyCube>& type) {
    type.LV_FIELD(audioSource)
        .LV_FIELD(noteSound)
        .LV_OP(MelodyCubeEffect)
        .LV_OP(ItemActive)
        .check(&Self::checkContent);
}

// The search is case-sensitive and matches anywhere in the name: "IT_BlueMelodyCube_C" passes,
// "IT_blueCube" is reported.
void MelodyCube::checkContent(ContentCheck& check) const {
    // Keystones know an item only by the colour word in its name.
    if (object().name().find("Blue") == std::string::npos)
        check.problem("name",
                      "'" + object().name() + "' carries no \"Blue\": no melody platform would hold it");
    if (noteSound.empty()) check.problem("noteSound", "no note: the cube tells where it goes by its note");
}

void MelodyCube::onBegin() {
    // Replaces whatever source the described field held before.
    audioSource = getComponent<AudioSource>();
}

void MelodyCube::ItemActive() {
    MelodyCubeEffect();
}

void MelodyCube::MelodyCubeEffect() {
    audioSource->playOneShot(noteSound);
}

} // namespace lv
