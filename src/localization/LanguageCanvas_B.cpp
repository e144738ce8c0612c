#include "localization/LanguageCanvas_B.h"

#include "localization/LanguageManager.h"

namespace lv {

void LanguageCanvas_B::SetEnglish_Button() {
    LanguageManager::nowLoc = Location::English;
}

void LanguageCanvas_B::SetKorean_Button() {
    LanguageManager::nowLoc = Location::Korean;
}

} // namespace lv
