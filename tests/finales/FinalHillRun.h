#pragma once
// The starlit hill (scene 7) with a bot's hands: it finds things where they stand in the scene,
// walks up to them, picks them up and sets them down, as a player would.
#include "finales/GardenRun.h"
#include "platform/physics/Rigidbody.h"

namespace lv::test {

class FinalHillRun : public GardenRun {
public:
    static constexpr int kFinalScene = 7;
    explicit FinalHillRun(std::vector<std::string> watches = {})
        : GardenRun(kFinalScene, std::move(watches)) {}

    glm::vec3 at(const std::string& path) { return object(path).position(); }
    bool holding(const std::string& item) {
        SceneObject* h = player().currentHoldingItem.get();
        return player().holdingItem && h && h->name() == item;
    }
    // Walks up to the item where it lies (by name, wherever it hangs now) and picks it up.
    bool pickUp(const std::string& item) {
        SceneObject* o = engine().find(item);
        if (!o) return fail("no " + item);
        // The item's own collider stops the player a little short of it.
        if (!walkTo(o->position(), 0.8f)) return fail("cannot reach " + item);
        if (!player().nearItem) return fail(item + " is not within reach");
        tap();
        return holding(item);
    }
    bool fail(const std::string& why) {
        ADD_FAILURE() << why << " (the player is at " << playerAt().x << ", " << playerAt().z << ")";
        return false;
    }
    // Carries what is held to a point and sets it down there.
    bool setDownAt(glm::vec3 where, float near = 0.3f) {
        if (!walkTo(where, near)) return false;
        tap();
        return !player().holdingItem;
    }
    bool wallStands(const std::string& nightmare) { return find(nightmare + "/Wall") != nullptr; }
    bool isKinematic(const std::string& item) {
        return engine().find(item)->getComponent<Rigidbody>()->isKinematic;
    }
};

// Where things stand on the hill.
inline constexpr glm::vec3 kBeforeFirstNightmare{0, 0, 16.5f};
inline constexpr glm::vec3 kBeforeSecondNightmare{0, 0, 46.5f};
inline constexpr glm::vec3 kBlueKeystone{6, 0, 34};
inline constexpr glm::vec3 kPurpleKeystone{-6, 0, 56};
inline constexpr glm::vec3 kGoal{0, 0, 70};

} // namespace lv::test
