#pragma once
// The world of the dialogue tests: the dialogue canvas from its template, the per-frame broadcaster
// the records refresh through, and the stand-in player. The language is put back to English after
// each test, since it is shared by the whole program.
#include "companion/world/GameWorld.h"
#include "dialogue/DialogueManager.h"
#include "localization/LanguageManager.h"
#include "localization/UpdateCaller.h"
#include "platform/animation/Animator.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace lv::test {

class DialogueWorld : public GameWorld {
public:
    PlayerControl* player = nullptr;
    DialogueManager* manager = nullptr;

    void SetUp() override {
        LanguageManager::nowLoc = Location::English;
        ground();
        engine.createObject("Updater")->addComponent<UpdateCaller>();
        spawn("DialogueUI", {0, 0, 0});
        player = &makePlayer({0, 0.5f, -10});
        frames(1);
        manager = DialogueManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override { LanguageManager::nowLoc = Location::English; }

    const std::string& shownText() const { return manager->dialogueText->text; }
    bool boxActive() const { return manager->dialogueUI->activeSelf(); }
    bool iconShown() const { return manager->buttonIconBase->enabled(); }
    const std::string& iconPicture() const { return manager->buttonIconBase->picture.name; }
    bool talkButtonActive() const { return manager->DialogueButtonUI->activeSelf(); }
    bool talkButtonOpen() const { return manager->DialogueButtonAnim->getBool("isOpen"); }
    bool boxOpen() const { return manager->animator->getBool("isOpen"); }

    // Walks the stand-in player to a place and lets a few physics steps pass.
    void walkTo(const glm::vec3& at, int settleFrames = 3) {
        player->object().setPosition(at);
        frames(settleFrames);
    }
};

} // namespace lv::test
