#include "platform/app/window/WindowLoop.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <thread>

#include "platform/app/window/Window.h"
#include "platform/app/window/WindowFocus.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameRateCap.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/gl/ContentAssets.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Renderer.h"
#include "platform/ui/UiService.h"

namespace lv {

using Clock = std::chrono::steady_clock;

// The engine's live services as this loop found them when it started.
struct WindowLoop::Live {
    std::unique_ptr<SdlInput> input;
    WindowFocus focus;
};

WindowLoop::WindowLoop(Window& window, WindowHost& host, WindowLoopSettings settings)
    : window_(window), host_(host), settings_(std::move(settings)), live_(std::make_unique<Live>()) {
    Engine& engine = host_.engine();
    renderer_ = std::make_unique<Renderer>(RendererSettings{contentAssets(engine), 2048});
    renderer_->warmUp(window_.drawableSize());
    if (auto* input = engine.service<Input>())
        live_->input = std::make_unique<SdlInput>(*input, window_.sdl());
    if (auto* ui = engine.service<UiService>(); ui && renderer_->textMeasurer())
        ui->setTextMeasurer(renderer_->textMeasurer());
    renderer_->prepare(engine, window_.drawableSize());
}

WindowLoop::~WindowLoop() = default;

void WindowLoop::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (auto* audio = host_.engine().service<AudioSystem>()) audio->setMuted(paused);
}

void WindowLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
    if (live_->focus.handle(event)) setPaused(live_->focus.paused());
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (event.key.keysym.sym == SDLK_F2) renderer_->showFrameStats = !renderer_->showFrameStats;
        if (event.key.keysym.sym == SDLK_F3) {
            renderer_->showPhysicsLines = !renderer_->showPhysicsLines;
            if (auto* physics = host_.engine().service<PhysicsWorld>())
                physics->setDebugView(renderer_->showPhysicsLines);
        }
    }
    if (live_->input) live_->input->handle(event);
}

void WindowLoop::drawFrame(double realDelta) {
    Engine& engine = host_.engine();
    if (renderer_->showPhysicsLines)
        if (auto* physics = engine.service<PhysicsWorld>()) renderer_->setDebugLines(physics->debugLines());
    renderer_->noteFrameTime(realDelta);
    renderer_->draw(engine, window_.drawableSize());
}

void WindowLoop::takeScreenshotIfDue() {
    if (!settings_.screenshot || screenshotTaken_ || host_.gameTime() < settings_.screenshot->atSeconds)
        return;
    screenshotTaken_ = true;
    // The back buffer still holds the frame just drawn.
    std::string error;
    if (writePng(readFramebuffer(window_.drawableSize()), settings_.screenshot->file, error)) {
        host_.engine().log().info("screenshot written to " + settings_.screenshot->file.string());
    } else {
        host_.engine().log().error("screenshot failed: " + error);
        exitCode_ = 1;
    }
    if (settings_.quitAfterScreenshot) quit_ = true;
}

int WindowLoop::run() {
    // A display that paces swaps at or below the cap needs no sleep; a sleep on top of it would
    // make frames miss their refresh now and then. The cap is the player's setting, so it is read
    // again on every turn.
    const int refresh = window_.refreshRate();
    const FrameRateCap* liveCap = host_.engine().service<FrameRateCap>();
    const auto frameLengthNow = [&] {
        const double cap = liveCap ? liveCap->get() : settings_.frameCap;
        const bool pacedByDisplay = window_.hasVsync() && refresh > 0 && refresh <= cap + 0.5;
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(cap > 0 && !pacedByDisplay ? 1.0 / cap : 0.0));
    };
    Clock::duration frameLength = frameLengthNow();
    // The first frame advances by one frame's length rather than by zero.
    Clock::time_point last =
        Clock::now() - (frameLength.count() ? frameLength : std::chrono::milliseconds(16));
    SDL_Event event;
    while (!quit_ && !host_.finished()) {
        const Clock::time_point start = Clock::now();
        while (SDL_PollEvent(&event))
            handle(event);
        if (quit_) break;
        if (paused_) {
            // Hold still and wait for the window to come back; time spent here never reaches the game.
            if (SDL_WaitEventTimeout(&event, 100)) handle(event);
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                drawFrame(0);
                window_.swap();
            }
            last = Clock::now();
            continue;
        }
        const double delta = std::chrono::duration<double>(start - last).count();
        last = start;
        host_.frame(delta);
        if (host_.finished()) break;
        // A scene that became active in this frame has not begun yet: the screen keeps the
        // last picture until the scene has set itself up, and the renderer gets everything the
        // scene's first picture needs ready meanwhile.
        if (host_.engine().drawThisFrame()) {
            drawFrame(delta);
            takeScreenshotIfDue();
            window_.swap();
        } else {
            renderer_->prepare(host_.engine(), window_.drawableSize());
        }
        frameLength = frameLengthNow();
        if (frameLength.count()) std::this_thread::sleep_until(start + frameLength);
    }
    if (settings_.screenshot && !screenshotTaken_) {
        host_.engine().log().error("screenshot not taken: the run ended before game time " +
                                   std::to_string(settings_.screenshot->atSeconds));
        exitCode_ = 1;
    }
    return exitCode_;
}

} // namespace lv
