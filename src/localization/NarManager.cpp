/*
 * Puts the voice clip of the current language on the object's audio source and plays it at
 * creation. LanguageUpdate() is also registered as an operation; it sets the clip without calling
 * play().
 */
#include "localization/NarManager.h"
#include "platform/content/Registry.h"

#include "localization/LanguageManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

namespace lv {

void NarManager::describe(TypeBuilder<NarManager>& type) {
    type.LV_FIELD(nar_KOR).LV_FIELD(nar_ENG).LV_OP(LanguageUpdate);
}

void NarManager::onCreate() {
    audio = getComponent<AudioSource>();
    // The clip must be set before play() is called.
    LanguageUpdate();
    audio->play();
}

void NarManager::LanguageUpdate() {
    switch (LanguageManager::nowLoc) {
    case Location::Korean:
        audio->setClip(nar_KOR);
        break;
    case Location::English:
        audio->setClip(nar_ENG);
        break;
    }
}

} // namespace lv
