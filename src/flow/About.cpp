#include "flow/About.h"

#include "localization/LanguageManager.h"
#include "localization/LocalizedPicture.h"
#include "localization/RequiredService.h"
#include "platform/app/PlatformServices.h"

namespace lv {

void About::onBegin() {
    complete_ = requireImage(*this, title_main, "title_main");
}

void About::LanguageUpdate() {
    if (!complete_) return;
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
