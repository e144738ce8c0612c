/*
 * Keeps one static language, nowLoc, in step with a preference that holds its name. Begin either
 * loads the preference or picks the device's language and saves it. Being static, nowLoc outlives
 * the component and is shared by all of them.
 */
#include "localization/LanguageManager.h"
#include "platform/content/Registry.h"

#include "localization/LanguagesData.h"
#include "localization/RequiredService.h"
#include "platform/device/DeviceService.h"
#include "platform/storage/Storage.h"

namespace lv {

void LanguageManager::describe(TypeBuilder<LanguageManager>& type) {
    type.LV_OP(SetLan).LV_OP(SaveLan).LV_OP(LoadLan);
}

void LanguageManager::onCreate() {
    LanguagesData::Instance(engine());
}

void LanguageManager::onBegin() {
    // Only the key's presence counts: an unusable value still goes to LoadLan, which reports it,
    // and so is not replaced by the device's language.
    if (requiredService<Storage>(*this, "preference store").preferences().hasKey(kPreferenceKey)) {
        LoadLan();
    } else {
        // SetLan must come first, because SaveLan writes whatever nowLoc holds.
        SetLan();
        SaveLan();
    }
}

void LanguageManager::SetLan() {
    const std::string& system = requiredService<DeviceService>(*this, "device service").systemLanguage();
    nowLoc = locationFromName(system).value_or(Location::English);
}

void LanguageManager::SaveLan() {
    const std::string name(locationName(nowLoc));
    requiredService<Storage>(*this, "preference store").preferences().setString(kPreferenceKey, name);
    log("Save Language: " + name);
}

void LanguageManager::LoadLan() {
    const std::string stored =
        requiredService<Storage>(*this, "preference store").preferences().getString(kPreferenceKey);
    // nowLoc is assigned only for a known name; otherwise the language already in effect stays.
    if (const auto loc = locationFromName(stored)) {
        nowLoc = *loc;
        return;
    }
    // A hand-edited or foreign preference must not change the language or be overwritten.
    engine().log().warning("the stored Language '" + stored +
                           "' is not one of the game's languages; keeping " +
                           std::string(locationName(nowLoc)));
}

} // namespace lv
