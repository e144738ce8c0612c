#pragma once
// The page's live back-end: the canvas's touch and mouse events and the window's keys become
// Input events, as SdlInput does on the desktop. Fingers get the lowest free small id, mouse
// buttons are the mouse (Input lets the left one play finger 0), keys get the desktop's names
// (pageKeyName). Positions come in CSS pixels from the canvas's top-left corner and
// leave in drawing-buffer pixels from its bottom-left, the way Input counts.
#include <string>

#include "platform/input/HeldDown.h"
#include "platform/input/Input.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace lv {

class WebInput {
public:
    // canvas is a CSS selector ("#canvas"); listening stops when this is destroyed.
    WebInput(Input& input, std::string canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // The canvas's drawing-buffer size in pixels and its size on the page in CSS pixels.
    void setCanvasSize(int pixelWidth, int pixelHeight, double cssWidth, double cssHeight);
    // Lets go of everything held (the tab was hidden or lost focus), so nothing sticks.
    void releaseAll();

    bool touch(int type, const EmscriptenTouchEvent& e);
    bool mouse(int type, const EmscriptenMouseEvent& e);
    bool keyboard(int type, const EmscriptenKeyboardEvent& e);

private:
    glm::vec2 toPixels(double cssX, double cssY) const;

    Input& input_;
    std::string canvas_;
    int pixelWidth_ = Input::kDefaultScreenWidth;
    int pixelHeight_ = Input::kDefaultScreenHeight;
    double cssWidth_ = Input::kDefaultScreenWidth;
    double cssHeight_ = Input::kDefaultScreenHeight;
    bool sizeSent_ = false;
    HeldDown<long> held_;
};

} // namespace lv
