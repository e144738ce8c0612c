#pragma once
// The language buttons of the options panel. They change the language for this run only; a
// binding to LanguageManager's SaveLan beside them keeps the choice.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class LanguageCanvas_B : public Component {
    LV_COMPONENT(LanguageCanvas_B)
    void SetEnglish_Button();
    void SetKorean_Button();
};

} // namespace lv
