/*
 * Gives the registry the Location names and the localization component types in one call.
 */
#include "localization/LocalizationComponents.h"

#include "localization/LanguageCanvas_B.h"
#include "localization/LanguageManager.h"
#include "localization/MyUiText.h"
#include "localization/NarManager.h"
#include "localization/TitleImage.h"
#include "localization/UpdateCaller.h"
#include "platform/content/Registry.h"

namespace lv {

void registerLocalizationComponents(ComponentRegistry& registry) {
    // These names repeat what locationName() returns; keep the two in step, so that a language has
    // one spelling everywhere.
    registry.addEnum<Location>({{"English", Location::English}, {"Korean", Location::Korean}});

    registry.add<LanguageManager>();
    registry.add<MyUiText>();
    registry.add<TitleImage>();
    registry.add<NarManager>();
    registry.add<LanguageCanvas_B>();
    registry.add<UpdateCaller>();
}

} // namespace lv
