#include "player/WaterFall.h"
#include "platform/content/Registry.h"

#include "flow/GameSceneManager.h"
#include "platform/physics/Collider.h"

namespace lv {

void WaterFall::describe(TypeBuilder<WaterFall>&) {}

// Each collider tagged "Player" that enters starts its own sequence; the first restart ends them all.
void WaterFall::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("Player")) startSequence("FellInWater", FellInWater());
}

Sequence WaterFall::FellInWater() {
    GameSceneManager::Instance->fadeOut->setActive(true);
    co_await waitSeconds(kRestartSeconds);
    GameSceneManager::Instance->RestartButton();
}

} // namespace lv
