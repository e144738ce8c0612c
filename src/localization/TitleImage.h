#pragma once
// The title pictures of the home screen and the pause menu, and the three tutorial pages, in the
// current language; applied every frame. The two title images must be set (a missing one is
// reported once when the component begins); the tutorial images are optional.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PictureRef.h"

namespace lv {

class UiImage;

class TitleImage : public Component {
    LV_COMPONENT(TitleImage)
    Handle<UiImage> title_main, title_pause;
    Handle<UiImage> tutorial1, tutorial2, tutorial3;
    PictureRef opening_KOR, opening_ENG;
    PictureRef tutKor1, tutKor2, tutKor3;
    PictureRef tutEng1, tutEng2, tutEng3;

    void onBegin() override;
    void onFrame() override { LanguageUpdate(); }
    void LanguageUpdate();

private:
    bool complete_ = false;
};

} // namespace lv
