#pragma once
// The about panel: its picture follows the language every frame, and its button opens our web
// site in the browser (headless runs only log the request).
#include <string>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PictureRef.h"

namespace lv {

class UiImage;

class About : public Component {
    LV_COMPONENT(About)
    Handle<UiImage> title_main;
    PictureRef about_KOR, about_ENG;
    std::string websiteAddress = "https://lanternvale.example/";

    void onBegin() override;
    void onFrame() override { LanguageUpdate(); }
    void LanguageUpdate();
    void Website();

private:
    bool complete_ = false;
};

} // namespace lv
