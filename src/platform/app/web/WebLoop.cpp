#include "platform/app/web/WebLoop.h"

#include <algorithm>
#include <cmath>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/web/WebInput.h"
#include "platform/render/gl/ContentAssets.h"
#include "platform/render/gl/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"

namespace lv {

namespace {

constexpr double kFlushEveryMs = 2000;

// The hook is optional: a page that does not define it simply gets no write-back.
void flushStorage() {
    EM_ASM({
        if (Module.lvFlushStorage) Module.lvFlushStorage();
    });
}

// Returning false leaves the event unconsumed for the page.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebLoop*>(self)->setHidden(e->hidden);
    return false;
}

EM_BOOL onAnimationFrame(double now, void* self) {
    static_cast<WebLoop*>(self)->frame(now);
    return true; // keep asking for frames
}

} // namespace

WebLoop::WebLoop(WindowHost& host, WebLoopSettings settings)
    : host_(host), settings_(std::move(settings)), scale_(std::clamp(settings_.renderScale, 0.25, 1.0)) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = true; // depth of field keeps the blur share there; the page stays opaque
    attrs.depth = true;
    attrs.stencil = false;
    attrs.antialias = false; // software-rendered browsers pay dearly for multisampling
    attrs.premultipliedAlpha = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(settings_.canvas.c_str(), &attrs);
    if (context <= 0) throw std::runtime_error("no WebGL 2 context on " + settings_.canvas);
    emscripten_webgl_make_context_current(context);
    resizeCanvas();

    Engine& engine = host_.engine();
    renderer_ = std::make_unique<Renderer>(RendererSettings{contentAssets(engine), settings_.shadowMapSize});
    if (auto* input = engine.service<Input>()) {
        input_ = std::make_unique<WebInput>(*input, settings_.canvas);
        double cssW = 0, cssH = 0;
        emscripten_get_element_css_size(settings_.canvas.c_str(), &cssW, &cssH);
        input_->setCanvasSize(width_, height_, cssW, cssH);
    }
    if (auto* ui = engine.service<UiService>(); ui && renderer_->textMeasurer())
        ui->setTextMeasurer(renderer_->textMeasurer());
    emscripten_set_visibilitychange_callback(this, true, onVisibility);
}

WebLoop::~WebLoop() {
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
}

void WebLoop::start() {
    emscripten_request_animation_frame_loop(onAnimationFrame, this);
}

void WebLoop::resizeCanvas() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(settings_.canvas.c_str(), &cssW, &cssH);
    // On a 400 by 800 canvas with a pixel ratio of 3, a maximum of 2 and scale 1, the buffer is
    // 800 by 1600; at scale 0.85 the ratio is 1.7 and it is 680 by 1360.
    const double ratio =
        std::clamp(emscripten_get_device_pixel_ratio(), 1.0, settings_.maxPixelRatio) * scale_;
    // At least one pixel, even when the page has collapsed the canvas to nothing.
    const int w = std::max(1, int(std::lround(cssW * ratio)));
    const int h = std::max(1, int(std::lround(cssH * ratio)));
    cssWidth_ = cssW;
    cssHeight_ = cssH;
    // Setting a canvas's size clears its drawing buffer, so it is done only on a real change.
    if (w != width_ || h != height_) {
        emscripten_set_canvas_element_size(settings_.canvas.c_str(), w, h);
        width_ = w;
        height_ = h;
    }
    // Passed on each time, since the size on the page can change while the rounded buffer size
    // stays the same.
    if (input_) input_->setCanvasSize(width_, height_, cssW, cssH);
}

void WebLoop::setHidden(bool hidden) {
    // Repeated events with the same state do nothing, so keys are released and storage is written
    // once per change.
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (auto* audio = host_.engine().service<AudioSystem>()) audio->setMuted(hidden);
    if (hidden) {
        if (input_) input_->releaseAll();
        flushStorage();
    }
    // Time spent hidden never reaches the game.
    lastMs_ = -1;
}

// A negative lastMs_ marks the first frame and the first after a change of visibility, which count
// as 1/60 second. A timestamp that runs backwards gives a step of 0. When the game is hidden or
// finished nothing is updated or drawn, though the browser keeps calling.
void WebLoop::frame(double nowMs) {
    if (hidden_ || host_.finished()) return;
    // The first frame advances by one frame's length rather than by zero.
    const double delta = lastMs_ < 0 ? 1.0 / 60.0 : std::max(0.0, (nowMs - lastMs_) / 1000.0);
    lastMs_ = nowMs;
    // Done before the update, so the game and the draw below see the same size.
    resizeCanvas();
    const double t0 = emscripten_get_now();
    host_.frame(delta);
    const double t1 = emscripten_get_now();
    renderer_->noteFrameTime(delta);
    renderer_->draw(host_.engine(), {width_, height_});
    const double t2 = emscripten_get_now();
    // Smoothed over about a second, for the page's status line.
    updateMs_ += (t1 - t0 - updateMs_) * 0.05;
    // Each frame moves the average 5% of the way to the new value: from 0, a steady 10 ms reads
    // 0.5, then 0.975.
    drawMs_ += (t2 - t1 - drawMs_) * 0.05;

    if (countStartMs_ < 0) countStartMs_ = nowMs;
    ++framesCounted_;
    if (nowMs - countStartMs_ >= 1000) {
        // Divided by the time that really passed, which may be well over a second: 45 frames in
        // 1500 ms give 30.
        fps_ = framesCounted_ * 1000.0 / (nowMs - countStartMs_);
        framesCounted_ = 0;
        countStartMs_ = nowMs;
        adaptResolution();
    }
    if (nowMs - lastFlushMs_ >= kFlushEveryMs) {
        lastFlushMs_ = nowMs;
        flushStorage();
    }
}

// With a target of 30, a second below 28.5 fps counts as slow and one above 48 lets the scale
// grow. The gap between them keeps the size from swinging back and forth. Shrinking from 1 gives
// 0.85, then 0.7225, and so on down to the lower limit.
void WebLoop::adaptResolution() {
    const double top = std::clamp(settings_.renderScale, 0.25, 1.0);
    // Capped at top, so a minimum set above the maximum still gives a valid range.
    const double bottom = std::clamp(settings_.minRenderScale, 0.25, top);
    // Two slow seconds in a row, so one hitch (a scene loading) does not blur the picture.
    slowSeconds_ = fps_ < settings_.targetFps * 0.95 ? slowSeconds_ + 1 : 0;
    if (slowSeconds_ >= 2 && scale_ > bottom) {
        scale_ = std::max(bottom, scale_ * 0.85);
        // Counting starts over, so the smaller size gets two seconds to prove itself before the
        // next step down.
        slowSeconds_ = 0;
    } else if (fps_ > settings_.targetFps * 1.6 && scale_ < top) {
        scale_ = std::min(top, scale_ / 0.85);
    }
}

std::string WebLoop::status() const {
    Engine& engine = host_.engine();
    nlohmann::json s;
    s["scene"] = engine.activeScene().name;
    s["sceneIndex"] = engine.activeScene().index;
    s["gameTime"] = host_.gameTime();
    s["fps"] = std::round(fps_ * 10) / 10;
    s["updateMs"] = std::round(updateMs_ * 100) / 100;
    s["drawMs"] = std::round(drawMs_ * 100) / 100;
    s["canvas"] = {width_, height_};
    s["page"] = {cssWidth_, cssHeight_};
    s["renderScale"] = std::round(scale_ * 1000) / 1000;
    s["hidden"] = hidden_;
    // The key is present in either case, with null when no object has the tag.
    if (SceneObject* player = engine.findWithTag("Player")) {
        const glm::vec3 p = player->position();
        s["player"] = {p.x, p.y, p.z};
    } else {
        s["player"] = nullptr;
    }
    return s.dump();
}

std::string WebLoop::locate(const std::string& name) const {
    const SceneObject* object = host_.engine().find(name);
    // The size check also guards the divisions below.
    if (!object || width_ <= 0 || height_ <= 0) return "null";
    const UiRect r = uiPlacement(*object).rect;
    const double sx = cssWidth_ / width_, sy = cssHeight_ / height_;
    nlohmann::json out;
    out["x"] = r.x * sx;
    // UI rectangles are in buffer pixels with y growing upwards, while the page measures down from
    // the top. With a buffer 600 high shown at 300, a rectangle whose top() is 90 lands at (600 -
    // 90) * 0.5 = 255.
    out["y"] = (height_ - r.top()) * sy;
    out["width"] = r.width * sx;
    out["height"] = r.height * sy;
    out["active"] = object->activeInHierarchy();
    return out.dump();
}

} // namespace lv
