#pragma once
// One of the room's five floor tiles (a trigger volume). A cube that lands on it while not
// carried is judged: the tile's tileNumber (its position in the last wave) against the
// manager's correctOne.
//   right, levels 1-2  the cube is sent back; level + 1; one more progress mark
//   right, level 3     the dream catcher appears at the return point 2 s later; level 4; the
//                      progress display is completed, then cleared
//   wrong              the cube is sent back; level - 1 (not below 1); one mark off
// Sending back (game seconds): a teleport effect on the cube for 2 s, then the cube moves to
// centerPos with a second effect for 2 s.
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class SS_Tiles : public Component {
    LV_COMPONENT(SS_Tiles)

    enum class tileNo : int32_t { tile0 = 0, tile1 = 1, tile2 = 2, tile3 = 3, tile4 = 4 };
    static constexpr double kTeleportSeconds = 2;
    static constexpr double kRewardDelaySeconds = 2;

    tileNo tileNumber = tileNo::tile0;
    Handle<SceneObject> centerPos;
    TemplateRef teleportEffectFac;
    TemplateRef dreamCatcherFac;

    void onTriggerEnter(Collider& other) override;

    void PuzzleComplete(Collider& other);
    void Missed(Collider& other);
    Sequence PuzzleCubeTeleport(Handle<SceneObject> cube);
    Sequence MakeDreamCatcher(Handle<Collider> cubeCollider);

private:
    SceneObject* effectOn(SceneObject& parent, const glm::vec3& position);
};

} // namespace lv
