/*
 * Puts damaged clips and controllers into a content folder and checks what the engine's log, or
 * the content check, says about them. Three tests play: they write JSON files, attach an Animator,
 * run a few frames, then look for the reported text and count it. The last one skips playback and
 * asks checkAnimationAssets for the problems directly. Each test writes its files before it makes
 * an animator or a content check.
 */
#include "AnimationFixture.h"

namespace lv::test {
namespace {

class ContentProblemTest : public AnimationFixture {};

// Its single key holds y at 5, so an animator that did play it would move its object off the
// origin; the first test relies on that when it expects a zero position.
const char* kGoodClip = R"({"duration": 1, "tracks": [{"property": "position",
    "keys": [{"time": 0, "value": [0, 5, 0]}]}]})";

struct BrokenCase {
    const char* clip;       // the clip "Move"
    const char* controller; // the controller "Ctl"
    const char* reported;   // file and JSON path of the report
};

TEST_F(ContentProblemTest, AMalformedFileIsReportedWithItsPlaceAndItsAnimatorPlaysNothing) {
    const char* plain = R"({"states": [{"name": "Go", "clip": "Move"}]})";
    // In the first six rows the clip is at fault and the controller is `plain`; in the last three
    // the clip is good. Places count from zero: the key at time 2 in a clip of duration 1 is the
    // second one, hence /tracks/0/keys/1/time.
    const std::vector<BrokenCase> cases = {
        {R"({"duration": 1, "tracks": [)", plain, "animations/clips/Move.json: /: line 1"},
        {R"({"loop": true})", plain, "animations/clips/Move.json: /: missing \"duration\""},
        {R"({"duration": 1, "loops": true})", plain, "animations/clips/Move.json: /loops: unknown key"},
        {R"({"duration": 1, "tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]},
             {"time": 2, "value": [0, 1, 0]}]}]})",
         plain, "animations/clips/Move.json: /tracks/0/keys/1/time: time 2"},
        {R"({"duration": 1, "tracks": [{"property": "tint", "keys": []}]})", plain,
         "animations/clips/Move.json: /tracks/0/property: 'tint'"},
        {R"({"duration": 1, "tracks": [{"property": "colour", "keys": [{"time": 0, "value": "red"}]}]})",
         plain, "animations/clips/Move.json: /tracks/0/keys/0/value: expected a colour"},
        {kGoodClip, R"({"states": [{"name": "Go", "clip": "Moves"}]})",
         "animations/controllers/Ctl.json: /states/0/clip: no animation clip named 'Moves'"},
        {kGoodClip,
         R"({"parameters": [{"name": "fast", "type": "bool"}], "states": [{"name": "Go", "clip": "Move"}],
             "transitions": [{"from": "Go", "to": "Go", "conditions": [{"parameter": "fast", "greater": 1}]}]})",
         "animations/controllers/Ctl.json: /transitions/0/conditions/0: a condition on the bool 'fast'"},
        {kGoodClip, R"({"states": [{"name": "Go", "clip": "Move"}], "defaultState": "Run"})",
         "animations/controllers/Ctl.json: /defaultState: no state named 'Run'"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.reported);
        std::filesystem::remove_all(root / "animations");
        std::filesystem::create_directories(root / "animations/clips");
        std::filesystem::create_directories(root / "animations/controllers");
        clip("Move", c.clip);
        controller("Ctl", c.controller);
        // A fresh content folder listing for each case.
        Engine e;
        std::vector<std::string> errors;
        e.log().addSink([&](LogLevel, std::string_view t) { errors.emplace_back(t); }, LogLevel::Error);
        // The local engine is separate from the fixture's `engine`, so it needs its own content
        // service, asset kinds and animation system.
        auto* content = e.addService(std::make_unique<Content>(e, root, registry));
        addAnimationAssetKinds(*content);
        e.addService(std::make_unique<AnimationSystem>(e));
        SceneObject* o = e.createObject("Mover");
        auto* a = o->addComponent<Animator>();
        a->setController({"Ctl"});
        a->setBool("fast", true); // no second message for a controller that failed
        for (int i = 0; i < 3; ++i)
            e.runFrame(0.25);
        ASSERT_FALSE(errors.empty());
        // Searching backwards from position 0 can only match at the start, so this demands a
        // prefix. Just the first error is compared; later ones are not looked at.
        EXPECT_EQ(errors.front().rfind(c.reported, 0), 0u) << errors.front();
        EXPECT_EQ(o->localPosition(), glm::vec3(0));
        EXPECT_EQ(a->currentStateName(), "");
        EXPECT_TRUE(std::none_of(log.begin(), log.end(),
                                 [](const LogLine& l) { return l.level == LogLevel::Warning; }));
    }
}

TEST_F(ContentProblemTest, AFileIsReportedOnceHoweverManyAnimatorsUseIt) {
    clip("Move", R"({"duration": -1})");
    playing("Ctl", "Move");
    for (int i = 0; i < 3; ++i)
        animator(engine.createObject("Mover"), "Ctl");
    // Three animators over two frames give six chances to report the clip, and one line is
    // accepted.
    frames(2, 0.25);
    EXPECT_EQ(linesContaining(LogLevel::Error, "animations/clips/Move.json: /duration"), 1);
}

TEST_F(ContentProblemTest, UnknownOrMistypedParametersWarnOncePerName) {
    controller("Ctl",
               R"({"parameters": [{"name": "speed", "type": "float"}], "states": [{"name": "Idle"}]})");
    Animator* a = animator(engine.createObject("Player"), "Ctl");
    for (int i = 0; i < 3; ++i) {
        a->setBool("isJumping", true);
        a->setBool("speed", true);
        engine.runFrame(0.25);
    }
    EXPECT_EQ(linesContaining(LogLevel::Warning, "no parameter 'isJumping'"), 1);
    EXPECT_EQ(linesContaining(LogLevel::Warning, "'speed' is a float parameter, not a bool"), 1);
    // The refused setBool left the float alone: it has no default in the controller and still
    // reads 0.
    EXPECT_EQ(a->getFloat("speed"), 0.0f);
    Animator* bare = engine.createObject("Prop")->addComponent<Animator>();
    bare->setTrigger("open");
    bare->setTrigger("open");
    // No frame runs after the two calls, so the warning comes from setTrigger itself.
    EXPECT_EQ(linesContaining(LogLevel::Warning, "has no controller: parameter 'open'"), 1);
}

TEST_F(ContentProblemTest, TheContentCheckReportsEveryBrokenFileWithoutPlayingAny) {
    clip("Good", kGoodClip);
    clip("Bad", R"({"duration": 1, "events": [{"time": 3, "operation": "Ping"}]})");
    playing("Fine", "Good");
    // Its state also uses the broken clip, yet for this controller the expected list holds just
    // the transition to the undeclared state 'Stop'.
    controller(
        "Wrong",
        R"({"states": [{"name": "Go", "clip": "Bad"}], "transitions": [{"from": "Go", "to": "Stop"}]})");
    Content fresh(engine, root, registry);
    addAnimationAssetKinds(fresh);
    std::vector<std::string> problems;
    for (const ContentProblem& p : checkAnimationAssets(fresh))
        problems.push_back(p.text());
    // ElementsAre fixes both the count and the order: the clip comes before the controller, and
    // Good and Fine add nothing.
    EXPECT_THAT(problems,
                ::testing::ElementsAre(
                    ::testing::StartsWith("animations/clips/Bad.json: /events/0/time: time 3"),
                    ::testing::StartsWith("animations/controllers/Wrong.json: /transitions/0/to: no state")));
}

} // namespace
} // namespace lv::test
