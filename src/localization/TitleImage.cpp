#include "localization/TitleImage.h"
#include "platform/content/Registry.h"

#include "localization/LanguageManager.h"
#include "localization/LocalizedPicture.h"
#include "platform/ui/UiImage.h"

namespace lv {

void TitleImage::describe(TypeBuilder<TitleImage>& type) {
    type.LV_FIELD(title_main)
        .LV_FIELD(title_pause)
        .LV_FIELD(tutorial1)
        .LV_FIELD(tutorial2)
        .LV_FIELD(tutorial3)
        .LV_FIELD(opening_KOR)
        .LV_FIELD(opening_ENG)
        .LV_FIELD(tutKor1)
        .LV_FIELD(tutKor2)
        .LV_FIELD(tutKor3)
        .LV_FIELD(tutEng1)
        .LV_FIELD(tutEng2)
        .LV_FIELD(tutEng3)
        .LV_OP(LanguageUpdate);
}

void TitleImage::onBegin() {
    // Both are asked for, so a scene missing both pictures names both.
    const bool hasMain = requireImage(*this, title_main, "title_main");
    const bool hasPause = requireImage(*this, title_pause, "title_pause");
    complete_ = hasMain && hasPause;
}

void TitleImage::LanguageUpdate() {
    const Location loc = LanguageManager::nowLoc;
    // Any other value leaves the pictures as they are instead of counting as English.
    if (loc != Location::Korean && loc != Location::English) return;
    const bool korean = loc == Location::Korean;
    if (complete_) {
        showPicture(title_main, korean ? opening_KOR : opening_ENG);
        showPicture(title_pause, korean ? opening_KOR : opening_ENG);
    }
    showPicture(tutorial1, korean ? tutKor1 : tutEng1);
    showPicture(tutorial2, korean ? tutKor2 : tutEng2);
    showPicture(tutorial3, korean ? tutKor3 : tutEng3);
}

} // namespace lv
