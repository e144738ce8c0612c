/*
 * Keeps a label's text equal to the localized string for UID. onCreate() fetches the table service
 * and the label; onFrame() then looks the entry up only when UID changes, but resolves its text
 * for the current language each time.
 */
#include "localization/MyUiText.h"
#include "platform/content/Registry.h"

#include <stdexcept>

#include "localization/LanguageManager.h"
#include "localization/LanguagesData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace lv {

void MyUiText::describe(TypeBuilder<MyUiText>& type) {
    type.LV_FIELD(UID).LV_FIELD(loc);
}

void MyUiText::onCreate() {
    data_ = &LanguagesData::Instance(engine());
    label_ = getComponent<TextLabel>();
    if (!label_) {
        setEnabled(false); // one message, not one per frame
        throw std::runtime_error("no TextLabel on '" + object().path() + "' to show the text '" + UID +
                                 "' in");
    }
}

void MyUiText::onFrame() {
    loc = LanguageManager::nowLoc;
    // found_ covers the first frame, when an empty UID would equal the still empty lookedUp_.
    if (!found_ || UID != lookedUp_) {
        entry_ = data_->find(UID);
        lookedUp_ = UID;
        found_ = true;
    }
    const std::string& shown = data_->textOf(entry_, UID, loc);
    TextLabel* label = label_.get();
    if (label && label->text != shown) label->text = shown;
}

} // namespace lv
