#include "localization/NarManager.h"

#include "localization/LanguageManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

namespace lv {

void NarManager::onCreate() {
    audio = getComponent<AudioSource>();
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
