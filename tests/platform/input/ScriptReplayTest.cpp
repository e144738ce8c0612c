/*
 * Replays input scripts through a headless engine and checks that each event arrives in the right
 * frame and at the right target. ScriptPlayer sends touches, keys and mouse events to Input, and
 * joystick pushes and presses to FakeControls, which it reaches through the engine. The last test
 * closes the loop: InputRecorder writes live input down as a script, a second engine plays it, and
 * a second recorder must produce the same text.
 */
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputTestFrame.h"
#include "platform/input/ScriptPlayer.h"
#include "platform/input/ScriptTargets.h"
#include "support/TempFolder.h"

namespace lv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Stands in for the UI: notes the pushes and presses it is given.
struct FakeControls : EngineService, JoystickPushes, UiPresses {
    std::vector<std::string> calls;
    // Told of each push and release, which lets a recorder see joystick use that does not pass
    // through Input.
    ObserverList<const std::string&, std::optional<glm::vec2>> observers;

    void push(const std::string& name, glm::vec2 v) override {
        calls.push_back("push " + name + " " + std::to_string(v.y));
        observers.notify(name, v);
    }
    void release(const std::string& name) override {
        calls.push_back("release " + name);
        // An empty optional tells observers that the stick was let go, as distinct from a push of
        // (0, 0).
        observers.notify(name, std::nullopt);
    }
    Subscription observePushes(std::function<void(const std::string&, std::optional<glm::vec2>)> o) override {
        return observers.add(std::move(o));
    }
    std::string press(const UiPress& p) override {
        // A press carries a path or an operation, not both, so joining them prints whichever is
        // set.
        calls.push_back("press " + p.path + p.operation);
        // The returned text is the error; an empty string means that the press worked.
        return p.path == "Canvas/Gone" ? "no active control at 'Canvas/Gone'" : "";
    }
};

struct ScriptReplayTest : test::InputFrame, ::testing::Test {
    // The engine owns the service. The InputFrame base is built before this member, so the engine
    // already exists here.
    FakeControls& controls = *engine.addService(std::make_unique<FakeControls>());

    ScriptPlayer& play(const std::string& text) {
        ParsedScript script = parseInputScript(text);
        // EXPECT is used because GoogleTest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(script.problems.empty());
        return *engine.addService(
            std::make_unique<ScriptPlayer>(engine, input, std::move(script.events), "run.jsonl"));
    }
};

TEST_F(ScriptReplayTest, EventsTakeEffectInTheFrameTheirTimeComes) {
    play("{\"t\": 0.05, \"touch\": \"down\", \"id\": 0, \"x\": 1, \"y\": 2}\n"
         "{\"t\": 1.5, \"key\": \"c\", \"down\": true}\n");
    engine.setTimeScale(0); // the script runs on real time, which goes on while the game is paused
    frame(2);
    EXPECT_EQ(input.touchCount(), 0);
    frame();
    ASSERT_EQ(input.touchCount(), 1) << "frame 3 starts at t = 0.05";
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);

    // These bring the count to 89 frames, or about 1.483 s, just short of the key's time; one more
    // reaches 1.5.
    frame(86);
    EXPECT_FALSE(input.keyHeld("c"));
    frame();
    EXPECT_TRUE(input.keyPressed("c")) << "frame 90 starts at t = 1.5";
}

TEST_F(ScriptReplayTest, JoystickAndPressEventsGoToTheUiInFileOrder) {
    ScriptPlayer& player = play("{\"t\": 0, \"joystick\": \"Movement\", \"x\": 0, \"y\": 1}\n"
                                "{\"t\": 0, \"press\": {\"path\": \"Canvas/Gone\"}}\n"
                                "{\"t\": 0, \"press\": {\"operation\": \"StartButton\"}}\n"
                                "{\"t\": 0.1, \"joystick\": \"Movement\", \"release\": true}\n");
    // History must be on before the frame runs, or the message about the failed press would not be
    // kept.
    engine.log().keepHistory(10);
    frame();
    EXPECT_THAT(controls.calls,
                ElementsAre("push Movement 1.000000", "press Canvas/Gone", "press StartButton"));
    ASSERT_EQ(engine.log().history().size(), 1u);
    EXPECT_THAT(engine.log().history()[0], HasSubstr("run.jsonl:2: no active control at 'Canvas/Gone'"));
    EXPECT_FALSE(player.finished());
    // Seven frames in all reach about 0.117 s, past the release at 0.1.
    frame(6);
    EXPECT_EQ(controls.calls.back(), "release Movement");
    EXPECT_TRUE(player.finished());
}

// Live input on an uneven clock, recorded, replayed on the same clock and recorded again: the two
// recordings match line for line, so every event took effect in the frame it did live.
TEST_F(ScriptReplayTest, RecordingReplaysIntoTheSameFrames) {
    const double deltas[] = {0.016, 0.0171, 0.033, 0.0049, 0.02, 0.1, 0.016, 0.017};
    // Called just before each frame with that frame's index. Frames 2, 4, 6 and 7 get no new
    // input, so the recording has gaps that the replay must keep.
    auto live = [&](int frameIndex, Input& in, JoystickPushes& sticks) {
        switch (frameIndex) {
        case 0:
            in.setScreenSize(1920, 1080);
            in.touchDown(0, 100.5f, 200.1f);
            in.keyDown("w");
            break;
        case 1:
            in.touchMove(0, 120.25f, 180);
            in.mouseMove(5, 5);
            in.mouseButton(1, true);
            sticks.push("Camera", {0.3f, -0.7f});
            break;
        case 3:
            in.touchUp(0, 121, 181);
            in.touchDown(1, 400, 400);
            in.touchUp(1, 400, 400); // lands a frame later, after its down
            in.keyUp("w");
            break;
        case 5:
            in.touchCancel(0);
            sticks.release("Camera");
            in.mouseButton(1, false);
            break;
        }
    };

    auto& recorder = *engine.addService(std::make_unique<InputRecorder>(engine, input));
    const test::TempFolder folder("lv-recording");
    const std::filesystem::path file = folder / "recording.jsonl";
    std::string error;
    ASSERT_TRUE(recorder.recordTo(file, error)) << error;
    for (int i = 0; i < 8; ++i) {
        live(i, input, controls);
        engine.runFrame(deltas[i]);
    }
    const std::string recorded = recorder.text();

    const ParsedScript script = parseInputScript(recorded);
    ASSERT_TRUE(script.problems.empty());
    ASSERT_EQ(script.events.size(), recorder.events().size());
    // Parsing and formatting alone must already reproduce the text; otherwise a mismatch below
    // could not be blamed on the replay.
    EXPECT_EQ(formatInputScript(script.events), recorded);

    Engine replay;
    Input& replayInput = *replay.addService(std::make_unique<Input>(replay));
    // The second engine needs its own controls, both to receive the joystick events and to report
    // them to the second recorder.
    replay.addService(std::make_unique<FakeControls>());
    replay.addService(std::make_unique<ScriptPlayer>(replay, replayInput, script.events, "recorded"));
    auto& again = *replay.addService(std::make_unique<InputRecorder>(replay, replayInput));
    // Nothing but the player supplies input here. The same uneven steps are needed because events
    // carry times, and other steps could move them into different frames.
    for (double d : deltas)
        replay.runFrame(d);
    EXPECT_EQ(again.text(), recorded);
    // The replay engine was never given a size directly, so 1920 can only have come from the
    // recorded screen event.
    EXPECT_EQ(replayInput.screenWidth(), 1920);

    // The first recorder is still alive at this point, so the text is on disk without its
    // destructor having closed the file.
    std::ifstream in(file);
    std::stringstream onDisk;
    onDisk << in.rdbuf();
    EXPECT_THAT(onDisk.str(), HasSubstr(recorded)) << "flushed at every frame's end";
    std::filesystem::remove(file);
}

} // namespace
} // namespace lv
