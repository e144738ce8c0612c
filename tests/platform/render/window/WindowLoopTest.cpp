/*
 * Tests how window events pause the game and how the window loop takes a screenshot, quits and
 * resumes. CountingHost sits between the loop and the engine: it records the delta of each frame
 * and ends the run after stopAfter frames. Its hook lets a test push SDL events in the middle of a
 * run, which the loop then picks up from SDL's queue.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <atomic>
#include <chrono>
#include <filesystem>

#include "WindowTestScene.h"
#include "platform/app/window/Window.h"
#include "platform/app/window/WindowFocus.h"
#include "platform/app/window/WindowLoop.h"
#include "support/TempFolder.h"

namespace lv {
namespace {

// The other fields are zero, so the event carries window id 0 rather than that of a real window.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(WindowFocus, PausesWhileUnfocusedMinimisedOrHidden) {
    WindowFocus focus;
    EXPECT_FALSE(focus.paused()) << "a window that never hears of focus still runs";
    // The steps share one WindowFocus, so their order matters. Causes of a pause overlap, and
    // changed is true only when the overall answer flips: minimising an unfocused window reports
    // no change.
    struct Step {
        Uint8 event;
        bool paused;
        bool changed;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true, true},    {SDL_WINDOWEVENT_MINIMIZED, true, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true, false}, // still minimised
        {SDL_WINDOWEVENT_RESTORED, false, true},     {SDL_WINDOWEVENT_HIDDEN, true, true},
        {SDL_WINDOWEVENT_SHOWN, false, true},        {SDL_WINDOWEVENT_MOVED, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(int(s.event));
        EXPECT_EQ(focus.handle(windowEvent(s.event)), s.changed);
        EXPECT_EQ(focus.paused(), s.paused);
    }
}

// Advances the test scene; game time is frames / 20 so it is exact.
struct CountingHost : WindowHost {
    test::WindowTestScene scene;
    int frames = 0;
    // A ceiling that ends the run even if the event a test waits for never comes.
    int stopAfter = 1000;
    std::vector<double> deltas;
    // Called after the engine has run the frame, with a count that starts at 1.
    std::function<void(int)> onFrame;

    Engine& engine() override { return scene.engine; }
    void frame(double realDelta) override {
        ++frames;
        deltas.push_back(realDelta);
        scene.engine.runFrame(realDelta);
        if (onFrame) onFrame(frames);
    }
    bool finished() const override { return frames >= stopAfter; }
    double gameTime() const override { return frames / 20.0; }
};

struct Loop : ::testing::Test {
    Window window{WindowSettings{"Lanternvale test", 320, 180, true}};
    CountingHost host;
};

TEST_F(Loop, ScreenshotIsTakenAtTheFirstFrameThatReachesItsTimeAndTheRunEnds) {
    const test::TempFolder folder("lv-loop-shot");
    const auto file = folder / "shot.png";
    WindowLoop loop(window, host, {0, ScreenshotRequest{file, 0.2}, true});
    EXPECT_EQ(loop.run(), 0);
    // Game time after frame 4 is 4 / 20 = 0.2, the requested time itself, so an equal time counts
    // as reached. The run stops there although stopAfter is 1000.
    EXPECT_EQ(host.frames, 4);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Loop, ScreenshotNeverReachedIsAnError) {
    host.stopAfter = 3;
    // The host finishes after frame 3, at 0.15 s of game time, long before the picture is due at
    // 100 s.
    WindowLoop loop(window, host, {0, ScreenshotRequest{"unused.png", 100}, true});
    EXPECT_EQ(loop.run(), 1);
}

TEST_F(Loop, ClosingTheWindowQuits) {
    host.onFrame = [](int frame) {
        if (frame == 3) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    WindowLoop loop(window, host, {0, std::nullopt, true});
    EXPECT_EQ(loop.run(), 0);
    // The quit pushed during frame 3 must be seen before a fourth frame starts.
    EXPECT_EQ(host.frames, 3);
}

TEST_F(Loop, LosingFocusHoldsTheGameStillAndMutesUntilItReturns) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    // Static because the timer callback is a plain function pointer and its lambda can capture
    // nothing; atomic because SDL runs timer callbacks on another thread.
    static std::atomic<bool> mutedWhileAway{false};
    static AudioSystem* audio = nullptr;
    audio = &host.scene.audio;
    host.stopAfter = 8;
    std::chrono::steady_clock::time_point lostAt;
    host.onFrame = [&](int frame) {
        if (frame != 4) return;
        SDL_Event lost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        SDL_PushEvent(&lost);
        lostAt = std::chrono::steady_clock::now();
        SDL_AddTimer(
            400,
            [](Uint32, void*) -> Uint32 {
                // Sampled just before focus is given back, while the game should still be held.
                mutedWhileAway = audio->muted();
                SDL_Event back = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
                SDL_PushEvent(&back);
                // Zero tells SDL not to repeat the timer.
                return 0;
            },
            nullptr);
    };
    WindowLoop loop(window, host, {60, std::nullopt, true});
    EXPECT_EQ(loop.run(), 0);
    // Stops the test on a short run, so that deltas[4], the fifth frame, exists below.
    ASSERT_EQ(host.frames, 8);
    EXPECT_TRUE(mutedWhileAway);
    EXPECT_FALSE(host.scene.audio.muted());
    // The frame after coming back advances by about one frame, not by the time away.
    EXPECT_LT(host.deltas[4], 0.1);
    // The time since the loss covers the whole 400 ms, so the remaining frames did wait for focus
    // to return.
    EXPECT_GE(std::chrono::steady_clock::now() - lostAt, std::chrono::milliseconds(400));
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

} // namespace
} // namespace lv
