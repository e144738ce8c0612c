// The melody cubes in the real music garden, played by a bot that listens to each cube's note and
// reads the boards' letters.
#include "finales/GardenRun.h"
#include "puzzles/melody/MelodyCubeManager.h"

namespace lv::test {
namespace {

constexpr glm::vec3 kAreaEntrance{0, 0.55f, 11};

// Each test gets its own fixture and so its own garden, with the player put at the area's entrance
// before the body runs. The helpers below are meant to be used in pairs: liftAndListen leaves a
// cube in the player's hands, and setDownOn puts it down again.
class MelodyGarden : public ::testing::Test {
public:
    GardenRun run;
    void SetUp() override { run.placePlayer(kAreaEntrance); }

    // Walks up to the cube from the south and lifts it; returns the pitch heard.
    std::string liftAndListen(const std::string& cube) {
        // A cube once carried hangs from the scene's top level, so it is found by its name.
        const glm::vec3 at = run.engine().find(cube)->position();
        EXPECT_TRUE(run.walkTo(at - glm::vec3(0, 0, 0.75f), 0.2f)) << cube;
        // The mark is taken before the tap, so only sounds started by this lift are searched and
        // an earlier cube's note can't be mistaken for this one.
        const size_t mark = run.soundMark();
        run.tap();
        EXPECT_TRUE(run.player().holdingItem) << cube;
        // Stays empty when none of the three pitches was heard, which callers treat as a failure.
        // Other one-shots are passed over, and if several notes match the last one counts.
        std::string heard;
        for (const std::string& clip : run.oneShotsSince(mark))
            if (std::string p = run.pitchOf(clip); p == "C5" || p == "D5" || p == "E5") heard = p;
        return heard;
    }
    glm::vec3 stoneOf(const std::string& letter) {
        for (const auto& b : run.noteBoards())
            if (b.letter == letter)
                return b.position - glm::vec3(0, 0, 1.5f); // the stone in front of its board
        ADD_FAILURE() << "no board shows " << letter;
        return {};
    }
    // A failed ASSERT here leaves only this helper, not the test that called it, so the test goes
    // on to its own checks.
    void setDownOn(const std::string& letter) {
        ASSERT_TRUE(run.walkTo(stoneOf(letter), 0.25f));
        run.tap();
        ASSERT_FALSE(run.player().holdingItem);
        run.seconds(0.5);
    }
    MelodyCubeManager& manager() { return *MelodyCubeManager::Instance; }
};

TEST_F(MelodyGarden, ThreeBoardsShowTheLettersCDE) {
    std::vector<std::string> letters;
    for (const auto& b : run.noteBoards())
        letters.push_back(b.letter);
    // Sorting makes the check independent of the order in which the boards are listed.
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, (std::vector<std::string>{"C", "D", "E"}));
}

TEST_F(MelodyGarden, EachCubeOnTheStoneOfTheNoteItSingsSolvesThePuzzle) {
    const std::vector<std::string> cubes{"IT_BlueMelodyCube_E", "IT_BlueMelodyCube_C", "IT_BlueMelodyCube_D"};
    // Handles are taken before the first lift because they can still be asked at the end, when the
    // cubes are gone and a raw pointer would dangle.
    std::vector<Handle<SceneObject>> held;
    for (const std::string& cube : cubes)
        held.emplace_back(run.engine().find(cube));
    int placed = 0;
    for (const std::string& cube : cubes) {
        if (placed > 0) {
            // From the second cube on, the player first walks back to z = 14 (11 + 3), so these
            // approaches start from the same spot and not from the stone just used.
            ASSERT_TRUE(run.walkTo(kAreaEntrance + glm::vec3(0, 0, 3)));
        }
        const std::string note = liftAndListen(cube);
        ASSERT_FALSE(note.empty()) << cube << " sang no note";
        // The pitch is cut to its letter to match a board: "E5" becomes "E".
        setDownOn(note.substr(0, 1));
        ++placed;
        EXPECT_EQ(run.hudStep(), placed);
        // The puzzle must be unfinished after one and two cubes and finished with the third.
        EXPECT_EQ(manager().isFin, placed == 3);
    }
    EXPECT_TRUE(manager().isFin);
    EXPECT_EQ(run.hudStep(), 3) << "the full display stays up a moment";
    SceneObject* reward = run.find("MelodyCubeArea/DreamCatcher");
    ASSERT_NE(reward, nullptr);
    EXPECT_LT(glm::distance(reward->position(), run.object("MelodyCubeArea/RewardPoint").position()), 0.01f);
    EXPECT_NE(run.find("MelodyCubeArea/MelodyCompleteEffect"), nullptr);
    for (const char* glow : {"PlatformC", "PlatformD", "PlatformE"})
        EXPECT_FALSE(run.shows(std::string("MelodyCubeArea/Platforms/") + glow + "/Glow"));
    run.seconds(2.5);
    // The display is read 2.5 s after the finish checks and the cubes only after another 2.5 s, so
    // the test doesn't expect both to vanish together.
    EXPECT_EQ(run.hudStep(), 0);
    run.seconds(2.5);
    for (const Handle<SceneObject>& cube : held)
        EXPECT_FALSE(cube) << "the cubes are dismissed";
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();
}

TEST_F(MelodyGarden, ACubeOnAnotherNotesStoneCountsForNothingUntilItIsMoved) {
    const std::string cube = "IT_BlueMelodyCube_D";
    ASSERT_EQ(liftAndListen(cube), "D5");
    setDownOn("C");
    run.seconds(3); // settled
    EXPECT_EQ(run.hudStep(), 0);
    EXPECT_FALSE(manager().melodyTriggered_C);
    EXPECT_FALSE(manager().melodyTriggered_D);

    // Lifted again it sings again, and on its own stone it counts.
    ASSERT_EQ(liftAndListen(cube), "D5");
    // The wrong cube never counted, so lifting it must leave the display at 0 and not take a step
    // away.
    EXPECT_EQ(run.hudStep(), 0) << "taking a wrong cube off steps nothing back";
    setDownOn("D");
    EXPECT_TRUE(manager().melodyTriggered_D);
    EXPECT_EQ(run.hudStep(), 1);
    run.seconds(3);
    ASSERT_EQ(liftAndListen(cube), "D5");
    run.walkTo(kAreaEntrance + glm::vec3(0, 0, 4));
    // A counted cube is not locked in while the puzzle is unfinished: once it is lifted and
    // carried to z = 15 (11 + 4), its flag clears and the display falls from 1 to 0.
    EXPECT_FALSE(manager().melodyTriggered_D);
    EXPECT_EQ(run.hudStep(), 0);
}

} // namespace
} // namespace lv::test
