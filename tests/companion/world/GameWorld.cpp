/*
 * Builds a test engine in memory and gives tests short ways to fill and step it. The constructor
 * registers component types, then creates the content service that uses them, then the platform
 * services with a silent audio backend. Objects come either from code or from content templates,
 * and all of them belong to the one engine, so the returned references are only borrowed. Time
 * moves only through frames and framesUntil, in fixed steps, while log lines collect in two lists
 * that tests read afterwards.
 */
#include "companion/world/GameWorld.h"

#include <algorithm>

#include "GameComponents.h"
#include "companion/ItemInterfaces.h"
#include "companion/ItemTrigger.h"
#include "platform/app/AppOptions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace lv::test {

GameWorld::GameWorld() {
    registerPlatformComponents(registry);
    registerGameComponents(registry);
    // The sink is added before Content exists, so messages from setting up the services are caught
    // too. An error lands in both lists.
    engine.log().addSink([this](LogLevel level, std::string_view text) {
        logLines.emplace_back(text);
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    content = engine.addService(std::make_unique<Content>(engine, LV_CONTENT_DIR, registry));
    addPlatformAssetKinds(*content);
    engine.setSceneSource(content);
    auto backend = std::make_unique<SilentAudioBackend>();
    // The raw pointer has to be taken before the move below, which empties backend.
    sound = backend.get();
    AppOptions options;
    options.headless = true;
    services = addPlatformServices(engine, *content, options, std::move(backend));
}

PlayerControl& GameWorld::makePlayer(const glm::vec3& at) {
    SceneObject* root = engine.createObject("Player");
    root->setTag("Player");
    root->setLayer(PlayerControl::kPlayerLayer);
    root->setPosition(at);
    root->addComponent<Rigidbody>()->isKinematic = true;
    auto* capsule = root->addComponent<CapsuleCollider>();
    capsule->radius = 0.25f;
    capsule->height = 1.0f;
    engine.createObject("Dureza", root)->setLayer(PlayerControl::kPlayerLayer);
    auto* control = root->addComponent<PlayerControl>();
    control->setEnabled(false);
    return *control;
}

SceneObject& GameWorld::addItemSensor(PlayerControl& player, float radius) {
    SceneObject* sensor = engine.createObject("ItemSensor", &player.object());
    sensor->setTag("ItemTrigger");
    sensor->setLayer(PlayerControl::kPlayerLayer);
    sensor->setLocalPosition({0, 0, 0});
    auto* sphere = sensor->addComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    sensor->addComponent<ItemTrigger>();
    return *sensor;
}

SceneObject& GameWorld::spawn(const std::string& templateName, const glm::vec3& at, const std::string& name) {
    SceneObject* o = content->instantiate(TemplateRef{templateName}, at, glm::quat(1, 0, 0, 0));
    if (!o) throw std::runtime_error("no template " + templateName);
    if (!name.empty()) o->setName(name);
    return *o;
}

SceneObject& GameWorld::box(const std::string& name, const glm::vec3& at, const glm::vec3& size,
                            bool trigger) {
    SceneObject* o = engine.createObject(name);
    o->setPosition(at);
    auto* c = o->addComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return *o;
}

// The item is already parented and set as currentHoldingItem when ItemActive runs, but holdingItem
// is still false at that point.
void GameWorld::pickUp(PlayerControl& player, SceneObject& item) {
    player.currentHoldingItem = &item;
    item.setParent(&player.object(), true);
    item.setLocalEulerAngles({0, 0, 0});
    if (auto* notified = item.getComponent<IItemActive>()) notified->ItemActive();
    player.holdingItem = true;
}

void GameWorld::drop(PlayerControl& player) {
    // Dropping with nothing in hand is harmless: the parent step is skipped and the flags are
    // cleared anyway.
    if (SceneObject* item = player.currentHoldingItem.get()) item->setParent(nullptr, true);
    player.currentHoldingItem.reset();
    player.holdingItem = false;
}

void GameWorld::frames(int n) {
    for (int i = 0; i < n; ++i)
        engine.runFrame(kFrame);
}

// Checks before each frame, so a condition that already holds costs no frame, and once more after
// the last. The default limit of 1200 frames is 20 seconds.
bool GameWorld::framesUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (condition()) return true;
        engine.runFrame(kFrame);
    }
    return condition();
}

int GameWorld::countLogged(const std::string& line) const {
    return int(std::count(logLines.begin(), logLines.end(), line));
}

} // namespace lv::test
