/*
 * Both buttons write the static LanguageManager::nowLoc directly, needing no LanguageManager
 * object; a reader sees the change at its next read.
 */
#include "localization/LanguageCanvas_B.h"
#include "platform/content/Registry.h"

#include "localization/LanguageManager.h"

namespace lv {

void LanguageCanvas_B::describe(TypeBuilder<LanguageCanvas_B>& type) {
    type.LV_OP(SetEnglish_Button).LV_OP(SetKorean_Button);
}

void LanguageCanvas_B::SetEnglish_Button() {
    LanguageManager::nowLoc = Location::English;
}

void LanguageCanvas_B::SetKorean_Button() {
    LanguageManager::nowLoc = Location::Korean;
}

} // namespace lv
