#pragma once
// Makes the text label on its object show the entry UID of the localized strings in the current
// language. It re-reads the language every frame, so a switch shows on the next frame, and
// follows a UID that other code changes at run time. The label keeps its own look (font size,
// colour, alignment); content puts both on one object.
#include <string>

#include "localization/Location.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

struct LanguageEntry;
class LanguagesData;
class TextLabel;

class MyUiText : public Component {
    LV_COMPONENT(MyUiText)
    std::string UID;
    Location loc = Location::English;

    void onCreate() override;
    void onFrame() override;

private:
    Handle<TextLabel> label_;
    LanguagesData* data_ = nullptr;
    // The entry found for lookedUp_, kept while UID stays the same (the table never changes).
    const LanguageEntry* entry_ = nullptr;
    std::string lookedUp_;
    bool found_ = false;
};

} // namespace lv
