// The item side of carrying, with the cube template from content: what the sensor tells the
// player, how a carried cube floats and sounds, and how a settling or dismissed cube goes away.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "companion/CubeSound.h"
#include "companion/ItemRotate.h"
#include "companion/world/GameWorld.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"

namespace lv::test {
namespace {

// An item is a root object, which carries the body and the tag, with an ItemRotate on it or below
// it that spins and shrinks. The result is dereferenced unchecked, so use this only on items that
// have one.
ItemRotate& visualOf(SceneObject& item) {
    return *item.getComponentInChildren<ItemRotate>(true);
}
bool isHold(SceneObject& item) {
    return visualOf(item).anim->getBool("isHold");
}
// Looks at direct children only and recognises an effect by the object name ItemSparkle.
int effectsUnder(const SceneObject& visual) {
    int n = 0;
    for (const SceneObject* c : visual.children())
        n += c->name() == "ItemSparkle";
    return n;
}

class Items : public GameWorld {
public:
    PlayerControl* player = nullptr;
    void SetUp() override {
        ground();
        player = &makePlayer({0, 0.5f, 0});
    }
    SceneObject& cube(const std::string& name, const glm::vec3& at) {
        SceneObject& c = spawn("ItemCube", at, name);
        return c;
    }
};

// CubeB is the control: it must neither move nor enter the hold animation while CubeA is carried.
TEST_F(Items, ACarriedCubeFloatsIntoItsPoseWhileAnotherKeepsLying) {
    SceneObject& a = cube("CubeA", {1, 0.25f, 0});
    SceneObject& b = cube("CubeB", {-3, 0.25f, 0});
    frames(10);
    const glm::vec3 bAt = b.position();
    pickUp(*player, a);
    // Read after pickUp, because the formula below needs the local position from which the
    // floating starts. Ten frames at 10 % leave 0.9^10, about 35 %, of the way to the pose.
    const glm::vec3 start = a.localPosition();
    frames(10);
    // 10 % of the remaining way each frame.
    const glm::vec3 pose{0.4f, 1.0f, 0.0f}; // where a carried item sits in the carrier's hands
    const glm::vec3 expected = pose + (start - pose) * std::pow(0.9f, 10.0f);
    EXPECT_LT(glm::distance(a.localPosition(), expected), 1e-3f);
    EXPECT_TRUE(isHold(a));
    EXPECT_FALSE(isHold(b));
    EXPECT_LT(glm::distance(b.position(), bAt), 1e-3f);

    drop(*player);
    frames(1);
    EXPECT_FALSE(isHold(a));
}

// The player's fields are set directly instead of through pickUp, so nothing hands the real cube
// over. It can be moved only by its own comparison of names.
TEST_F(Items, TheCarriedCubeIsKnownByItsName) {
    SceneObject& a = cube("CubeA", {1, 0.25f, 0});
    frames(2);
    // The player carries something else that happens to share the cube's name: the cube follows.
    SceneObject* namesake = engine.createObject("CubeA", &player->object());
    player->currentHoldingItem = namesake;
    player->holdingItem = true;
    const glm::vec3 before = a.position();
    // Three frames at 10 % cover 1 - 0.9^3, about 27 %, of the way, enough to stand clear of the
    // 0.1 threshold.
    frames(3);
    EXPECT_GT(glm::distance(a.position(), before), 0.1f);
}

struct SettleCase {
    const char* name;
    bool dontDisappear;
};

class Settling : public Items, public ::testing::WithParamInterface<SettleCase> {};

// The two flags are set by hand in place of a real keystone. They stay set for the whole run, so
// the settling condition holds in frame after frame, and things meant to happen once must guard
// themselves.
TEST_P(Settling, OnAKeystone) {
    SceneObject& item = cube("CubeA", {1, 0.25f, 0});
    frames(2);
    ItemRotate& visual = visualOf(item);
    visual.dontDisappear = GetParam().dontDisappear;
    visual.isIn = true;
    visual.itemDisabled = true;
    const glm::quat turned = visual.object().localRotation();
    frames(50);
    EXPECT_EQ(effectsUnder(visual.object()), 1) << "the placement effect is made once";
    EXPECT_NE(visual.object().localRotation(), turned) << "it goes on spinning";
    if (GetParam().dontDisappear) {
        EXPECT_FLOAT_EQ(visual.object().localScale().x, 1.0f);
        EXPECT_TRUE(visual.trail->looping);
        // Longer than the 5.1 s within which the other case is gone, so surviving it means that no
        // removal was scheduled.
        seconds(6);
        EXPECT_TRUE(item.lifetime()->alive);
    } else {
        // 3 % of the scale goes each frame: 0.97^50 is about 22 %.
        EXPECT_NEAR(visual.object().localScale().x, std::pow(0.97f, 50.0f), 1e-3f);
        EXPECT_FALSE(visual.trail->looping);
        // The handle turns false once the object is removed, so it can be asked about the cube
        // after its end, which the plain reference cannot.
        Handle<SceneObject> root(&item);
        // The 50 frames already run are subtracted, so this check falls 4.0 s after settling began
        // and the next one at 5.1 s. A countdown restarted in each settling frame would still be
        // running at the second check.
        seconds(4.0 - 50 * kFrame);
        EXPECT_TRUE(root) << "removal counts from the first settling frame, not the latest request";
        seconds(1.1);
        EXPECT_FALSE(root);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Settling,
                         ::testing::Values(SettleCase{"ShrinksAndGoes", false},
                                           SettleCase{"StaysForGood", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two checks bracket the 4.5 s: one frame plus 4.4 s is about 4.42 s, with the cube still
// there, and 0.2 s more is about 4.62 s, with it gone.
TEST_F(Items, ADismissedCubeShrinksAndIsRemovedFourAndAHalfSecondsLater) {
    SceneObject& item = cube("CubeA", {1, 0.25f, 0});
    frames(2);
    Handle<SceneObject> root(&item);
    ItemRotate& visual = visualOf(item);
    visual.Disappear();
    frames(1);
    EXPECT_EQ(effectsUnder(visual.object()), 1);
    seconds(4.4);
    ASSERT_TRUE(root);
    EXPECT_LT(visual.object().localScale().x, 0.01f);
    seconds(0.2);
    EXPECT_FALSE(root);
}

// The sensor around the player, and a note of what the player's flags say right after each item
// it hears about in a step.
class Sensor : public Items {
public:
    // Names are copied as text, so the notes stay readable whatever later happens to the objects
    // or to the player's flags.
    struct Heard {
        std::string item;
        bool nearItem;
        std::string nearName;
    };
    struct Listener : Component {
        std::vector<Heard>* heard = nullptr;
        void onTriggerStay(Collider& other) override {
            const PlayerControl& p = *PlayerControl::Instance;
            if (other.object().compareTag("Item"))
                heard->push_back({other.object().name(), p.nearItem,
                                  p.currentNearItem ? p.currentNearItem->name() : std::string()});
        }
    };
    std::vector<Heard> heard;
    SceneObject* sensor = nullptr;

    void SetUp() override {
        Items::SetUp();
        sensor = &addItemSensor(*player, 1.5f);
        // Added after addItemSensor has set the sensor up. The notes rely on this order: the
        // Listener has to hear of an item after the sensor's own handling, or it would record the
        // flags from before.
        sensor->addComponent<Listener>()->heard = &heard;
    }
    // Cubes that do not fall or slide: the sensor's picture stays the same at every step.
    SceneObject& restingCube(const std::string& name, const glm::vec3& at) {
        SceneObject& c = cube(name, at);
        c.getComponent<Rigidbody>()->isKinematic = true;
        return c;
    }
};

// Which cube is reported last is left open. The test compares the player's near item with the last
// note instead of expecting a fixed name.
TEST_F(Sensor, OfTwoItemsTheOneReportedLastInAStepIsNear) {
    restingCube("CubeA", {1, 0.25f, 0});
    restingCube("CubeB", {-1, 0.25f, 0});
    frames(5);
    // Four notes are two steps of two cubes, and the check also makes the indexing from the end
    // below valid.
    ASSERT_GE(heard.size(), 4u);
    EXPECT_NE(heard[heard.size() - 1].item, heard[heard.size() - 2].item) << "both are heard every step";
    EXPECT_EQ(player->currentNearItem->name(), heard.back().item);
    EXPECT_TRUE(player->nearItem);
}

// CubeA lies in reach too and can set the near item again, so the flags are judged only in the
// notes made for Locked, not at the end of the run.
TEST_F(Sensor, ADisabledItemClearsTheNearItemEachTimeItIsReported) {
    restingCube("CubeA", {1, 0.25f, 0});
    SceneObject& locked = restingCube("Locked", {-1, 0.25f, 0});
    visualOf(locked).itemDisabled = true;
    frames(5);
    bool sawLocked = false;
    for (const Heard& h : heard) {
        if (h.item != "Locked") continue;
        sawLocked = true;
        EXPECT_FALSE(h.nearItem);
        EXPECT_EQ(h.nearName, "");
    }
    // Guards against a pass in which Locked was never reported and the loop checked nothing.
    EXPECT_TRUE(sawLocked);
}

struct ExitCase {
    const char* name;
    bool holding;
    bool nearAfterExit;
};

class SensorExit : public Sensor, public ::testing::WithParamInterface<ExitCase> {};

// Moving the cube to x = 6 takes it far outside the sensor's radius of 1.5. Empty-handed, that
// clears both the flag and the handle; while something is carried, both keep what they held.
TEST_P(SensorExit, ClearsTheNearItemOnlyWhileNothingIsCarried) {
    SceneObject& c = restingCube("CubeA", {1, 0.25f, 0});
    frames(3);
    ASSERT_TRUE(player->nearItem);
    player->holdingItem = GetParam().holding;
    c.setPosition({6, 0.25f, 0});
    frames(3);
    EXPECT_EQ(player->nearItem, GetParam().nearAfterExit);
    EXPECT_EQ(bool(player->currentNearItem), GetParam().nearAfterExit);
}

INSTANTIATE_TEST_SUITE_P(Table, SensorExit,
                         ::testing::Values(ExitCase{"EmptyHanded", false, false},
                                           ExitCase{"Carrying", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ten frames give the sensor repeated reports of the same item, so a count of 1 shows that the
// error is not logged again with each one.
TEST_F(Sensor, AnItemWithoutAVisualIsNamedOnceAndIgnored) {
    SceneObject& bare = box("BareItem", {1, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    bare.setTag("Item");
    bare.addComponent<Rigidbody>()->isKinematic = true;
    frames(10);
    EXPECT_FALSE(player->nearItem);
    int named = 0;
    for (const std::string& e : errors)
        named += e == "item 'BareItem' has no ItemRotate on it or below it";
    EXPECT_EQ(named, 1);
}

// What sounded, as the silent back-end heard it: one-shots of the item clips in order.
std::vector<std::string> itemSounds(const SilentAudioBackend& sound) {
    // Volume and pitch become whole percentages, with 0.5 added because int() cuts off the
    // fraction: a volume of 0.2 reads 20% and a pitch of 0.53 reads 53%. This lets the expected
    // list be compared as exact text.
    std::vector<std::string> out;
    for (const auto& v : sound.started())
        if (v.oneShot && (v.clip == "ItemPickup" || v.clip == "ItemDrop"))
            out.push_back(v.clip + " " + std::to_string(int(v.volume * 100 + 0.5f)) + "% x" +
                          std::to_string(int(v.pitch * 100 + 0.5f)) + "%");
    return out;
}

TEST_F(Items, PickUpAndDropEachSoundOnce) {
    SceneObject& a = cube("CubeA", {1, 0.25f, 0});
    SceneObject& b = cube("CubeB", {-1, 0.25f, 0});
    frames(3);
    EXPECT_TRUE(itemSounds(*sound).empty()) << "nothing plays on its own";
    pickUp(*player, a);
    frames(5);
    drop(*player);
    frames(5);
    pickUp(*player, b);
    frames(2);
    // Straight from B to A: A's pick-up sound and B's drop sound, in the same frame.
    player->currentHoldingItem = &a;
    // There is no empty-handed moment in this swap. Each cube notices the change by itself, which
    // gives the last two entries of the list: A's pick-up, then B's drop.
    frames(2);
    EXPECT_EQ(itemSounds(*sound),
              (std::vector<std::string>{"ItemPickup 50% x100%", "ItemDrop 20% x53%", "ItemPickup 50% x100%",
                                        "ItemPickup 50% x100%", "ItemDrop 20% x53%"}));
    EXPECT_EQ(a.getComponent<CubeSound>()->cState, CubeSound::CubeState::on);
    EXPECT_EQ(b.getComponent<CubeSound>()->cState, CubeSound::CubeState::off);
}

} // namespace
} // namespace lv::test
