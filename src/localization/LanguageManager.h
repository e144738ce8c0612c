#pragma once
// Settles the game's language when its scene begins: the stored "Language" preference, or at the
// very first start the device's language (English when the game has no such language), which is
// then stored. nowLoc is read by every localized element each frame.
#include "localization/Location.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class LanguageManager : public Component {
    LV_COMPONENT(LanguageManager)
    static constexpr const char* kPreferenceKey = "Language";
    static inline Location nowLoc = Location::English;

    void onCreate() override;
    void onBegin() override;

    void SetLan();
    void SaveLan();
    void LoadLan();
};

} // namespace lv
