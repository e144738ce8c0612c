// What the trace lets a test see and hear of a headless run of the real game: placements,
// animator parameters and the time scale by --watch, and every sound started and stopped.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameComponents.h"
#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Session.h"
#include "platform/app/Trace.h"
#include "platform/content/Registry.h"
#include "support/TempFolder.h"

using namespace lv;
using nlohmann::json;

namespace {

// The tutorial pages of the meadow, read as a new player would, before anything else happens.
constexpr const char* kReadTheTutorial = R"({"t": 5.3, "press": {"operation": "TutorialButton1"}}
{"t": 5.6, "press": {"operation": "TutorialButton2"}}
{"t": 5.9, "press": {"operation": "TutorialButton3"}}
)";

// Gives each named run its own input script, data folder and trace within one temporary folder. A
// second run under the same name would meet the data the first one stored.
class TracedRun {
public:
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Runs the game headless from the command line's options; returns the trace's bytes.
    std::string run(const std::string& input, std::vector<std::string> args, const std::string& name = "a") {
        const auto script = dir_ / (name + ".input");
        // The temporary stream closes here, so the script is complete before the session opens it.
        std::ofstream(script) << input;
        args.insert(args.begin(), "lanternvale");
        // Options and values alternate, and each value must directly follow its option.
        for (const std::string& extra :
             {std::string("--headless"), std::string("--content"), std::string(LV_CONTENT_DIR),
              std::string("--data-dir"), (dir_ / (name + "-data")).string(), std::string("--input"),
              script.string(), std::string("--trace"), (dir_ / (name + ".jsonl")).string()})
            args.push_back(extra);
        // Filled only once args has stopped growing, since the pointers refer to its strings.
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        AppOptions options;
        std::string error;
        EXPECT_TRUE(parseCommandLine(int(argv.size()), argv.data(), options, error)) << error;
        Session session(options, registerGameComponents);
        EXPECT_TRUE(session.start());
        runHeadless(session);
        std::ifstream in(dir_ / (name + ".jsonl"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

private:
    lv::test::TempFolder dir_{"lv-trace"};
};

// A line that is not valid JSON makes parse() throw, which fails the test, so every caller also
// checks the form of the trace. The newline at the end of the file adds no empty line.
std::vector<json> linesOf(const std::string& trace) {
    std::vector<json> out;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        out.push_back(json::parse(line));
    return out;
}

// Every value a watch wrote, in order.
std::map<std::string, std::vector<json>> watched(const std::vector<json>& lines) {
    // Grouped by the text of the watch as given on the command line, which separates watches whose
    // lines are interleaved in the trace.
    std::map<std::string, std::vector<json>> out;
    for (const json& l : lines)
        if (l.contains("watch")) out[l["watch"]].push_back(l["value"]);
    return out;
}

// The stick is held north from 0.5 s to 1.5 s of a two-second run, which leaves time to stand
// still on both sides of the walk.
TEST(TraceWatch, FollowsThePlayerWalkingNorthInTheTestGround) {
    TracedRun run;
    const std::string trace =
        run.run(R"({"t": 0.5, "joystick": "Movement", "x": 0, "y": 1}
{"t": 1.5, "joystick": "Movement", "release": true})",
                {"--scene", "9", "--seconds", "2", "--watch", "Player:Transform.position", "--watch",
                 "Player:Transform.rotation", "--watch", "Player:Animator.moveSpeed", "--watch", "time.scale",
                 "--watch", "Player:SceneObject.activeInHierarchy", "--watch", "Player:Transform.size",
                 "--watch", "Player:Animator.noSuchParameter"});
    // Not const, because operator[] is used below. A watch that wrote nothing yields an empty list
    // there, which is why sizes are asserted before front() and back() where a change is expected.
    auto values = watched(linesOf(trace));

    const auto& position = values["Player:Transform.position"];
    ASSERT_GT(position.size(), 30u) << "a line for each frame the player moved";
    // Positions are x, y, z. The player starts at 0.55 and settles to about 0.5, so the height
    // changes as well as the distance north.
    EXPECT_EQ(position.front(), json::parse("[0.0, 0.55, 0.0]")) << "the start, where the scene puts it";
    const json& end = position.back();
    EXPECT_FLOAT_EQ(end[0].get<float>(), 0.0f);
    EXPECT_NEAR(end[1].get<float>(), 0.5f, 0.01f) << "standing on the ground";
    // North is +z. One second at 5 m/s makes 5 m, and the bounds of 4 and 5.5 accept a walk that
    // falls a little short or runs a little over.
    EXPECT_GT(end[2].get<float>(), 4.0f) << "about a second north at 5 m/s";
    EXPECT_LT(end[2].get<float>(), 5.5f);

    EXPECT_EQ(values["Player:Transform.rotation"].front(), json::parse("[0.0, 0.0, 0.0]")) << "facing north";
    const auto& speed = values["Player:Animator.moveSpeed"];
    // The first value and at least one change.
    ASSERT_GE(speed.size(), 2u);
    EXPECT_EQ(speed.front(), 0.0);
    // Only asks that the parameter rose above 0.5 at some point; its peak is not pinned down.
    EXPECT_TRUE(std::any_of(speed.begin(), speed.end(), [](const json& v) { return v.get<double>() > 0.5; }));
    EXPECT_EQ(speed.back(), 0.0) << "standing again after the release";
    // A watch writes again only when its value changes, so a list of one element says the value
    // held for the whole run.
    EXPECT_EQ(values["time.scale"], std::vector<json>{1.0});
    EXPECT_EQ(values["Player:SceneObject.activeInHierarchy"], std::vector<json>{true});
    // A watch that finds no value writes a single null and the run goes on. The unknown animator
    // parameter below behaves the same way.
    EXPECT_EQ(values["Player:Transform.size"], std::vector<json>{nullptr});
    EXPECT_EQ(values["Player:Animator.noSuchParameter"], std::vector<json>{nullptr});
}

TEST(TraceSound, FootstepsAndAPickUpAreHeardAndTheTraceRepeatsByteForByte) {
    TracedRun run;
    // The tutorial text ends with a newline, so the first line added here starts a line of its
    // own. The player walks diagonally from 6.2 s to 6.9 s and then taps the screen for 0.05 s.
    const std::string script = std::string(kReadTheTutorial) +
                               R"({"t": 6.2, "joystick": "Movement", "x": 0.7, "y": 0.7}
{"t": 6.9, "joystick": "Movement", "release": true}
{"t": 7.5, "touch": "down", "id": 0, "x": 640, "y": 100}
{"t": 7.55, "touch": "up", "id": 0, "x": 640, "y": 100})";
    const std::vector<std::string> args = {"--scene", "3", "--seconds", "8.5"};
    const std::string trace = run.run(script, args, "first");
    // The different name gives this run a fresh data folder; otherwise what the first run stored
    // could change the trace.
    EXPECT_EQ(run.run(script, args, "second"), trace);

    std::vector<json> started, ended;
    for (const json& l : linesOf(trace)) {
        if (l.contains("sound")) started.push_back(l["sound"]);
        if (l.contains("soundStop")) ended.push_back(l["soundStop"]);
    }
    // Picks the entries with exactly this clip name and keeps their order.
    auto find = [](const std::vector<json>& in, const std::string& clip) {
        std::vector<json> out;
        for (const json& s : in)
            if (s["clip"] == clip) out.push_back(s);
        return out;
    };
    const auto music = find(started, "MeadowTheme");
    // One start only: the looping theme is not started again while the run lasts.
    ASSERT_EQ(music.size(), 1u);
    // Compares whole objects, so a missing or extra field fails while the order of keys does not
    // matter. The volume must be written as 0.7; a float widened to double would read 0.699999988
    // and differ.
    EXPECT_EQ(music[0],
              json::parse(R"({"clip": "MeadowTheme", "source": "GameSystems/AreaMusic", "loop": true,
                                       "volume": 0.7, "oneShot": false})"));

    const auto right = find(started, "PlayerStepRight"), left = find(started, "PlayerStepLeft");
    EXPECT_GE(right.size(), 1u);
    EXPECT_GE(left.size(), 1u);
    for (const json& step : right)
        EXPECT_EQ(step, json::parse(R"({"clip": "PlayerStepRight", "source": "Player", "loop": false,
                                        "volume": 0.3, "oneShot": true})"));
    const auto stepsEnded = find(ended, "PlayerStepRight");
    // The walk ends at 6.9 s and the run at 8.5 s, so even the last step has 1.6 s to finish.
    ASSERT_EQ(stepsEnded.size(), right.size()) << "each step plays out";
    EXPECT_EQ(stepsEnded[0]["reason"], "ended");

    const auto pickup = find(started, "ItemPickup");
    ASSERT_EQ(pickup.size(), 1u);
    // The source is the path of the object when the sound starts, so the Player prefix shows that
    // the cube was attached before its sound was played.
    EXPECT_EQ(pickup[0]["source"], "Player/MeadowCube/PickupSound") << "the cube is carried by now";
    EXPECT_EQ(pickup[0]["oneShot"], true);
}

} // namespace

// Log text may hold any bytes (a damaged file's name, a preference value); the trace writes them
// as replacement characters and the game goes on, where the JSON writer used to throw.
TEST(TraceLog, BytesThatAreNotUtf8AreWrittenAsValidJson) {
    // Used only for its temporary folder; no game is run.
    TracedRun dir;
    Engine engine;
    ComponentRegistry registry;
    // Declared after the engine and the registry it is opened with, so it is destroyed before
    // them.
    Trace trace;
    const std::string file = dir.path("bytes.jsonl");
    // A hex escape runs on until a character that is not a hex digit. The O ends it here; a name
    // going on with a letter from A to F would be swallowed into the escape.
    ASSERT_TRUE(trace.open(file, engine, registry, {"Bad\xFFObject:Transform.position"}));
    engine.log().error("cannot read scenes/\xFF\xFE.json");
    // The engine runs no frame in this test, so this call is what writes the watch, after the log
    // line.
    trace.endFrame();
    // The trace is still open, so its lines must already have been flushed to the file.
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::vector<json> lines = linesOf(ss.str());
    ASSERT_EQ(lines.size(), 2u);
    // EF BF BD is the replacement character U+FFFD in UTF-8. Each bad byte gets its own, so two
    // bytes become two characters.
    EXPECT_EQ(lines[0]["log"], "cannot read scenes/\xEF\xBF\xBD\xEF\xBF\xBD.json");
    EXPECT_EQ(lines[1]["watch"], "Bad\xEF\xBF\xBDObject:Transform.position");
}
