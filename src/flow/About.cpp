/*
 * Shows one of two pictures according to the current language and passes a stored address to the
 * device service. onBegin checks title_main once and keeps the answer in complete_, which
 * LanguageUpdate consults before it touches the image.
 */
#include "flow/About.h"
#include "platform/content/Registry.h"
#include "platform/ui/UiImage.h"

#include "localization/LanguageManager.h"
#include "localization/LocalizedPicture.h"
#include "localization/RequiredService.h"
#include "platform/device/DeviceService.h"

namespace lv {

void About::describe(TypeBuilder<About>& type) {
    type.LV_FIELD(title_main)
        .LV_FIELD(about_KOR)
        .LV_FIELD(about_ENG)
        .LV_FIELD(websiteAddress)
        .LV_OP(LanguageUpdate)
        .LV_OP(Website);
}

void About::onBegin() {
    complete_ = requireImage(*this, title_main, "title_main");
}

void About::LanguageUpdate() {
    if (!complete_) return;
    // A language other than these two leaves the last picture in place.
    switch (LanguageManager::nowLoc) {
    case Location::Korean:
        showPicture(title_main, about_KOR);
        break;
    case Location::English:
        showPicture(title_main, about_ENG);
        break;
    }
}

void About::Website() {
    requiredService<DeviceService>(*this, "device service").openWebAddress(websiteAddress);
}

} // namespace lv
