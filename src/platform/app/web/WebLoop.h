#pragma once
// The page's main loop, the web counterpart of the desktop WindowLoop: a WebGL 2 context on the
// page's canvas, the browser's animation frames as the game's frames, the canvas's size on the
// page (times the screen's pixel ratio, at most maxPixelRatio) as the screen size.
//
// While the tab is hidden the game holds still (no frames advance, so no game time passes) and
// sound is muted; held keys and fingers are let go. Saves and preferences live in the browser's
// storage: the page mounts it over the data folder, and the loop writes it back every few seconds
// and whenever the tab is hidden.
//
// status() is what the page reports of the game (window.lanternvale.status() in shell.html): the
// scene, the player's position, the frame rate, the canvas's size on the page and its drawing
// buffer's, as one JSON object; locate()
// says where a button or joystick is, so a page script (or a test) can put a finger on it.
#include <memory>
#include <string>

#include "platform/app/WindowHost.h"

namespace lv {

class Renderer;
class WebInput;

struct WebLoopSettings {
    std::string canvas = "#canvas";
    double maxPixelRatio = 2;
    // The drawing buffer's size as a fraction of the canvas's (the page scales it up to fill): at
    // most renderScale; when frames come slower than targetFps it shrinks step by step, down to
    // minRenderScale, and it grows back when they come well faster. A software-rendered browser or
    // a slow phone keeps its frame rate at the price of a softer picture.
    double renderScale = 1;
    double minRenderScale = 0.5;
    double targetFps = 30;
    int shadowMapSize = 1024;
};

class WebLoop {
public:
    WebLoop(WindowHost& host, WebLoopSettings settings);
    ~WebLoop();
    WebLoop(const WebLoop&) = delete;
    WebLoop& operator=(const WebLoop&) = delete;

    // Hands the loop to the browser; returns at once (the page keeps running it).
    void start();
    void frame(double nowMilliseconds);
    void setHidden(bool hidden);
    std::string status() const;
    // Where a UI object (by name or path) is on the page, in CSS pixels from the canvas's top-left:
    // {"x", "y", "width", "height", "active"}; null when there is no such object.
    std::string locate(const std::string& name) const;

private:
    void resizeCanvas();
    void adaptResolution();

    WindowHost& host_;
    WebLoopSettings settings_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<WebInput> input_;
    int width_ = 0, height_ = 0;
    double cssWidth_ = 0, cssHeight_ = 0;
    bool hidden_ = false;
    double lastMs_ = -1;
    double lastFlushMs_ = 0;
    double fps_ = 0;
    double scale_ = 1;
    int slowSeconds_ = 0;
    double updateMs_ = 0, drawMs_ = 0; // the game's update and the draw calls, per frame
    int framesCounted_ = 0;
    double countStartMs_ = -1;
};

} // namespace lv
