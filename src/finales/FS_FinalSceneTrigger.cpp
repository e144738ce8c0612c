#include "finales/FS_FinalSceneTrigger.h"

#include <glm/common.hpp>

#include "companion/PlayerLink.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace lv {

void FS_FinalSceneTrigger::describe(TypeBuilder<FS_FinalSceneTrigger>& type) {
    // The private state is listed too, so that a trace can watch the finale's progress.
    type.LV_FIELD(finalPos)
        .LV_FIELD(cameraController)
        .LV_FIELD(vcamera)
        .LV_FIELD(finalStars)
        .LV_FIELD(speed)
        .LV_FIELD(keystoneIn)
        .LV_FIELD(isOnce)
        .LV_FIELD(yelloStar)
        .LV_FIELD(currentTime);
}

void FS_FinalSceneTrigger::onTriggerEnter(Collider& other) {
    if (other.object().name().find("Yellow") == std::string::npos) return;
    keystoneIn = true;
    isOnce = true;
    yelloStar = &other.object();
}

void FS_FinalSceneTrigger::onFrame() {
    PlayerControl* player = scenePlayer();
    if (!keystoneIn || !player || player->holdingItem) return;
    if (isOnce) {
        player->pausePlayer = true;
        startSequence("CameraMove", CameraMove());
        isOnce = false;
    }
    currentTime += float(engine().time().frameTime());
    if (currentTime > kRiseAfter)
        if (SceneObject* item = yelloStar.get()) rise(*item);
}

void FS_FinalSceneTrigger::rise(SceneObject& item) {
    const SceneObject* target = finalPos.get();
    if (!target) return;
    // A star let go outside the goal still lies under gravity, which would drag it back down
    // every physics step; held still, it rises the whole way.
    if (Rigidbody* body = item.getComponent<Rigidbody>()) body->isKinematic = true;
    item.setLocalPosition(glm::mix(item.localPosition(), target->position(), speed * kSpeedScale));
}

Sequence FS_FinalSceneTrigger::CameraMove() {
    co_await waitSeconds(kCameraDelay);
    if (SceneObject* rig = cameraController.get()) rig->setActive(false);
    if (SceneObject* cam = vcamera.get()) cam->setActive(false);
    if (SceneObject* shot = finalStars.get()) shot->setActive(true);
}

} // namespace lv
