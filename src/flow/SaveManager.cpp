#include "flow/SaveManager.h"
#include "platform/content/Registry.h"

#include "flow/GameSceneManager.h"
#include "localization/RequiredService.h"
#include "platform/storage/Storage.h"

namespace lv {

void SaveManager::describe(TypeBuilder<SaveManager>& type) {
    type.LV_FIELD(scene);
}

// The field is overwritten with the current scene's index before saving, so a value authored for
// it never reaches the save.
void SaveManager::onBegin() {
    scene = GameSceneManager::Instance->currentScene.index;
    requiredService<Storage>(*this, "save store").save().saveInt(scene, GameSceneManager::kSaveKey);
}

} // namespace lv
