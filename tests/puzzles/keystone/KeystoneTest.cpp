// Keystone platforms and nightmares with the real item template: which items a platform takes,
// how it settles them, what an item keeps when it leaves, and when a nightmare gives way.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "companion/ItemRotate.h"
#include "companion/world/GameWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "puzzles/keystone/Nightmare.h"
#include "puzzles/keystone/PlatformTrigger.h"

namespace lv::test {
namespace {

// Builds small worlds of ground, a player, a trigger box and items from the ItemCube template,
// then runs simulated time to see how platforms and nightmares react. Keystone supplies the
// builders and the chime count, KeystoneTakes runs them over a table of names and colours, and
// NightmareWorld adds a nightmare with its wall and effects. Whether an item is held shows in its
// Rigidbody; whether it is inside, locked or meant to stay shows in the ItemRotate found below it,
// inactive children included.
ItemRotate& visualOf(SceneObject& item) {
    return *item.getComponentInChildren<ItemRotate>(true);
}
bool isKinematic(SceneObject& item) {
    return item.getComponent<Rigidbody>()->isKinematic;
}

// The player starts at x = -6, well clear of the platform, whose box ends at x = -1, so nobody
// disturbs an item unless a test moves the player.
class Keystone : public GameWorld {
public:
    PlayerControl* player = nullptr;
    void SetUp() override {
        ground();
        player = &makePlayer({-6, 0.5f, 0});
    }
    // A platform at (0, 0.3, 0) whose volume reaches 2 m up from the ground.
    PlatformTrigger& platform(bool purple, bool blue, bool yellow, bool soundOff = false) {
        SceneObject& o = box("Keystone", {0, 0.3f, 0}, {2, 2, 2}, true);
        // The volume is raised but the object is not: 0.3 + 0.7 puts the middle at 1.0, so a 2 m
        // box spans heights 0 to 2, while items are still pulled to 0.3.
        o.getComponent<BoxCollider>()->center = {0, 0.7f, 0};
        o.addComponent<AudioSource>()->setClip(AudioClipRef{"SoftChime"});
        auto* p = o.addComponent<PlatformTrigger>();
        p->purplePlatform = purple;
        p->bluePlatform = blue;
        p->yellowPlatform = yellow;
        p->soundOFF = soundOff;
        return *p;
    }
    SceneObject& item(const std::string& name, const glm::vec3& at, bool stays = false) {
        SceneObject& i = spawn("ItemCube", at, name);
        visualOf(i).dontDisappear = stays;
        return i;
    }
    // Counts from the start of the test and is never reset, so an expected 1 also means that
    // nothing chimed again later. Only one-shots count, not the source playing its own clip.
    int chimes() const {
        int n = 0;
        for (const auto& v : sound->started())
            n += v.oneShot && v.clip == "SoftChime";
        return n;
    }
};

struct TakeCase {
    const char* name;
    const char* item;
    // The colours the platform accepts; the item's colour comes from the words in its name.
    bool purple, blue, yellow;
    bool taken;
};
// The parameter interface is mixed in separately because the fixture already gets its test base
// through GameWorld.
class KeystoneTakes : public Keystone, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(KeystoneTakes, OnlyDroppedItemsOfAnAcceptedColour) {
    const TakeCase& c = GetParam();
    platform(c.purple, c.blue, c.yellow);
    // Starts inside the volume but about 0.78 from the centre, so ending within 0.02 of it proves
    // a pull and not a lucky drop.
    SceneObject& i = item(c.item, {0.6f, 0.6f, 0.4f});
    seconds(1);
    EXPECT_EQ(isKinematic(i), c.taken);
    EXPECT_EQ(visualOf(i).isIn, c.taken);
    EXPECT_EQ(chimes(), c.taken ? 1 : 0);
    if (c.taken) {
        EXPECT_LT(glm::distance(i.position(), glm::vec3(0, 0.3f, 0)), 0.02f) << "pulled to the centre";
    }
}

// One accepted word is enough: the blue and purple name is taken by a platform that accepts blue
// alone. The last two rows accept all three colours, so only the name can be the cause of the
// refusal.
INSTANTIATE_TEST_SUITE_P(
    Table, KeystoneTakes,
    ::testing::Values(TakeCase{"PurpleOnPurple", "IT_PurpleStar", true, false, false, true},
                      TakeCase{"BlueOnPurple", "IT_BlueStar", true, false, false, false},
                      TakeCase{"YellowOnBlueOrYellow", "IT_YellowStar", false, true, true, true},
                      TakeCase{"TwoColourWordsOneAccepted", "IT_BluePurpleStar", false, true, false, true},
                      TakeCase{"LowerCaseWordIsNoColour", "IT_purpleStar", true, true, true, false},
                      TakeCase{"NoColourWord", "IT_Star", true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keystone, ACarriedItemInsideIsNotTakenUntilItIsDropped) {
    PlatformTrigger& p = platform(true, false, false);
    SceneObject& i = item("IT_PurpleStar", {-5, 0.25f, 0});
    frames(2);
    pickUp(*player, i);
    player->object().setPosition({0, 0.5f, 0});
    seconds(0.5);
    // Half a second in the middle of the volume is plenty, as a dropped item is taken within two
    // frames below.
    EXPECT_FALSE(isKinematic(i));
    EXPECT_FALSE(p.effectOn);
    drop(*player);
    frames(2);
    EXPECT_TRUE(isKinematic(i));
    EXPECT_TRUE(p.effectOn);
}

TEST_F(Keystone, SettlingLocksTheItemForTwoAndAHalfSecondsThenFreesOnlyOneThatStays) {
    PlatformTrigger& p = platform(false, true, false);
    SceneObject& stays = item("IT_BlueStays", {0.3f, 0.3f, 0}, true);
    frames(3);
    EXPECT_TRUE(visualOf(stays).itemDisabled);
    EXPECT_FALSE(p.cubeIn);
    // Together with the next wait this brackets the lock: just over 2.4 s after the drop it still
    // holds, and 0.2 s later, past 2.5 s, it is off.
    seconds(2.4);
    EXPECT_TRUE(visualOf(stays).itemDisabled) << "still settling";
    seconds(0.2);
    EXPECT_TRUE(p.cubeIn);
    EXPECT_FALSE(visualOf(stays).itemDisabled);
    // Brings the total to more than 5.6 s, beyond the five seconds after which an item that does
    // not stay is removed.
    seconds(3);
    EXPECT_FALSE(stays.destroyPending()) << "an item that stays is never removed";
    EXPECT_GT(visualOf(stays).object().localScale().x, 0.99f);
    EXPECT_EQ(chimes(), 1);
}

TEST_F(Keystone, AnItemThatDoesNotStayShrinksAndIsGoneFiveSecondsAfterSettlingBegan) {
    platform(true, false, false);
    Handle<SceneObject> star = &item("IT_PurpleStar", {0.3f, 0.3f, 0});
    // The shrinking is done on the visual child, not on the item itself, so the scale is read
    // there.
    Handle<SceneObject> visual = &visualOf(*star).object();
    frames(3);
    // At about 4.8 s the item is tiny but still exists; 0.4 s later the five seconds are over and
    // the handle is empty.
    seconds(4.8);
    ASSERT_TRUE(star);
    EXPECT_LT(visual->localScale().x, 0.05f);
    seconds(0.4);
    EXPECT_FALSE(star);
}

TEST_F(Keystone, ASecondItemWhileTheFirstSettlesIsPulledButStartsNothing) {
    platform(false, true, false);
    SceneObject& first = item("IT_BlueOne", {0.3f, 0.3f, 0}, true);
    frames(3);
    SceneObject& second = item("IT_BlueTwo", {-0.6f, 0.6f, 0.5f}, true);
    // One second ends well within the first item's 2.5 s, so the second item is judged while the
    // first is still settling.
    seconds(1);
    EXPECT_TRUE(isKinematic(second));
    EXPECT_TRUE(visualOf(second).isIn);
    EXPECT_FALSE(visualOf(second).itemDisabled) << "never made uncarryable";
    EXPECT_TRUE(visualOf(first).itemDisabled);
    EXPECT_EQ(chimes(), 1);
}

TEST_F(Keystone, AnItemTakenOffKeepsStillWhereverItIsDroppedAndThePlatformIsEmptyAgain) {
    PlatformTrigger& p = platform(true, false, false, true);
    SceneObject& i = item("IT_PurpleStar", {0.3f, 0.3f, 0}, true);
    seconds(3);
    ASSERT_TRUE(p.cubeIn);
    EXPECT_EQ(chimes(), 0) << "a platform without sound stays silent";
    // Moved beside the item before the pick-up, since the player has been waiting at x = -6.
    player->object().setPosition({0.8f, 0.5f, 0});
    frames(2);
    pickUp(*player, i);
    player->object().setPosition({-6, 0.5f, 3});
    seconds(0.5);
    EXPECT_FALSE(p.cubeIn);
    EXPECT_FALSE(p.effectOn);
    EXPECT_FALSE(visualOf(i).isIn);
    drop(*player);
    const glm::vec3 released = i.position();
    seconds(1);
    EXPECT_LT(glm::distance(i.position(), released), 1e-4f) << "it hangs where it was let go";
    // Above 1 m there is room to fall, so staying put cannot be explained by lying on the ground.
    EXPECT_GT(released.y, 1.0f);
}

TEST_F(Keystone, CarryingAnythingUnsettlesWhatLiesInsideSoTheNextDropPullsItAgain) {
    PlatformTrigger& p = platform(true, false, false);
    SceneObject& settled = item("IT_PurpleStays", {0.3f, 0.3f, 0}, true);
    SceneObject& other = item("PlainCube", {-5, 0.25f, 0});
    seconds(3);
    ASSERT_TRUE(p.cubeIn);
    pickUp(*player, other);
    settled.setPosition({0.5f, 0.3f, 0.5f}); // nudged off the centre
    frames(2);
    EXPECT_FALSE(p.cubeIn);
    const glm::vec3 nudged = settled.position();
    EXPECT_LT(glm::distance(settled.position(), nudged), 1e-4f) << "no pull while carrying";
    drop(*player);
    // Three frames do not finish the pull, so the test asks only that the item is nearer the
    // centre than it was after the nudge.
    frames(3);
    EXPECT_LT(glm::distance(settled.position(), glm::vec3(0, 0.3f, 0)),
              glm::distance(nudged, glm::vec3(0, 0.3f, 0)));
    EXPECT_EQ(chimes(), 1) << "no second sound for the same placement";
}

class NightmareWorld : public Keystone {
public:
    Nightmare* nightmare = nullptr;
    SceneObject* wall = nullptr;
    ParticleEffect* mist = nullptr;
    ParticleEffect* flare = nullptr;
    void SetUp() override {
        Keystone::SetUp();
        SceneObject& n = box("Nightmare", {0, 1, 0}, {4, 2, 2}, true);
        // The same clip as the platform's, so chimes() also counts the sound of the dispel.
        n.addComponent<AudioSource>()->setClip(AudioClipRef{"SoftChime"});
        mist = engine.createObject("Mist", &n)->addComponent<ParticleEffect>();
        flare = engine.createObject("Flare Particle", &n)->addComponent<ParticleEffect>();
        wall = &box("Wall", {0, 1, 1.5f}, {4, 2, 0.3f});
        nightmare = n.addComponent<Nightmare>();
        // Only the wall is handed over by pointer; the mist and the flare are simply children of
        // the nightmare.
        nightmare->wallCollider = wall;
        frames(1);
    }
    // Jumps into the volume for ten frames, so that the overlap is noticed, and out again to x =
    // -6. The item is still in hand on return; the caller decides when to drop it.
    void carryThrough(const std::string& itemName) {
        SceneObject& i = item(itemName, {-5.6f, 0.25f, 0});
        frames(2);
        pickUp(*player, i);
        player->object().setPosition({0, 0.5f, -0.5f});
        frames(10);
        player->object().setPosition({-6, 0.5f, -3});
        frames(10);
    }
    bool wallStands() { return engine.find("Wall") != nullptr; }
};

TEST_F(NightmareWorld, APurpleItemCarriedThroughDispelsItOnceTheHandsAreEmpty) {
    carryThrough("IT_PurpleStar");
    EXPECT_TRUE(nightmare->nightmareDestoryed);
    EXPECT_TRUE(wallStands()) << "nothing shows while the item is held";
    EXPECT_TRUE(mist->looping);
    drop(*player);
    frames(2);
    EXPECT_FALSE(wallStands());
    EXPECT_FALSE(mist->looping);
    EXPECT_FALSE(flare->looping);
    // Time counts only with empty hands: 1.5 s here, a pause of 3 s while carrying, then 0.4 s
    // make about 1.9 s and no chime. Another 0.3 s passes two seconds and it sounds.
    seconds(1.5);
    pickUp(*player, *engine.find("IT_PurpleStar"));
    seconds(3);
    EXPECT_EQ(chimes(), 0) << "carrying pauses the count";
    drop(*player);
    seconds(0.4);
    EXPECT_EQ(chimes(), 0);
    seconds(0.3);
    EXPECT_EQ(chimes(), 1);
    seconds(3);
    EXPECT_EQ(chimes(), 1) << "the dispel sounds once";
}

TEST_F(NightmareWorld, AnItemOfAnotherColourLeavesItStanding) {
    carryThrough("IT_YellowStar");
    drop(*player);
    // Longer than the two seconds or so a dispel needs before its chime, so silence here means
    // that none was begun.
    seconds(3);
    EXPECT_FALSE(nightmare->nightmareDestoryed);
    EXPECT_TRUE(wallStands());
    EXPECT_TRUE(mist->looping);
    EXPECT_EQ(chimes(), 0);
}

} // namespace
} // namespace lv::test
