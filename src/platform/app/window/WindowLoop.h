#pragma once
// The windowed main loop. Each turn: every SDL event goes to the live input (SdlInput) and the
// window's own keys; the game advances by the real time since the last frame; the frame is drawn
// at the drawable size and shown; then the loop sleeps to the frame cap (the engine's FrameRateCap,
// which the player may change at any moment), since a display without
// vsync (Xvfb) would otherwise spin as fast as it can.
//
// While the window is unfocused or minimised the game holds still (no frames advance, so no game
// or real time passes for it) and sound is muted; both come back on return. Closing the window
// quits. F2 shows frame times, F3 the physics debug lines.
#include <memory>
#include <optional>

#include "platform/app/WindowHost.h"
#include "platform/app/window/Screenshot.h"

union SDL_Event;

namespace lv {

class Renderer;
class Window;

struct WindowLoopSettings {
    double frameCap = 60; // frames per second at most, 0 for no cap; a FrameRateCap service overrides it
    std::optional<ScreenshotRequest> screenshot;
    bool quitAfterScreenshot = true;
};

class WindowLoop {
public:
    // Needs the window's GL context current (it is, after Window's constructor).
    WindowLoop(Window& window, WindowHost& host, WindowLoopSettings settings);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Runs until the game finishes or the window closes. 0, or 1 when the screenshot failed.
    int run();
    Renderer& renderer() { return *renderer_; }

private:
    struct Live;
    void handle(const SDL_Event& event);
    void setPaused(bool paused);
    void drawFrame(double realDelta);
    void takeScreenshotIfDue();

    Window& window_;
    WindowHost& host_;
    WindowLoopSettings settings_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Live> live_;
    bool quit_ = false;
    bool paused_ = false;
    bool screenshotTaken_ = false;
    int exitCode_ = 0;
};

} // namespace lv
