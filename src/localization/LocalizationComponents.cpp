#include "localization/LocalizationComponents.h"

#include "localization/LanguageCanvas_B.h"
#include "localization/LanguageManager.h"
#include "localization/MyUiText.h"
#include "localization/NarManager.h"
#include "localization/TitleImage.h"
#include "localization/UpdateCaller.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/ui/UiImage.h"

namespace lv {

void registerLocalizationComponents(ComponentRegistry& registry) {
    registry.addEnum<Location>({{"English", Location::English}, {"Korean", Location::Korean}});

    registry.add<LanguageManager>("LanguageManager")
        .op("SetLan", &LanguageManager::SetLan)
        .op("SaveLan", &LanguageManager::SaveLan)
        .op("LoadLan", &LanguageManager::LoadLan);
    registry.add<MyUiText>("MyUiText").field("UID", &MyUiText::UID).field("loc", &MyUiText::loc);
    registry.add<TitleImage>("TitleImage")
        .field("title_main", &TitleImage::title_main)
        .field("title_pause", &TitleImage::title_pause)
        .field("tutorial1", &TitleImage::tutorial1)
        .field("tutorial2", &TitleImage::tutorial2)
        .field("tutorial3", &TitleImage::tutorial3)
        .field("opening_KOR", &TitleImage::opening_KOR)
        .field("opening_ENG", &TitleImage::opening_ENG)
        .field("tutKor1", &TitleImage::tutKor1)
        .field("tutKor2", &TitleImage::tutKor2)
        .field("tutKor3", &TitleImage::tutKor3)
        .field("tutEng1", &TitleImage::tutEng1)
        .field("tutEng2", &TitleImage::tutEng2)
        .field("tutEng3", &TitleImage::tutEng3)
        .op("LanguageUpdate", &TitleImage::LanguageUpdate);
    registry.add<NarManager>("NarManager")
        .field("nar_KOR", &NarManager::nar_KOR)
        .field("nar_ENG", &NarManager::nar_ENG)
        .op("LanguageUpdate", &NarManager::LanguageUpdate);
    registry.add<LanguageCanvas_B>("LanguageCanvas_B")
        .op("SetEnglish_Button", &LanguageCanvas_B::SetEnglish_Button)
        .op("SetKorean_Button", &LanguageCanvas_B::SetKorean_Button);
    registry.add<UpdateCaller>("UpdateCaller");
}

} // namespace lv
