#pragma once
// Whether the game should hold still: the window lost the keyboard focus, was minimised or hidden.
// It starts as focused, since a window that never hears of focus (no window manager, as under
// Xvfb) must still run.
union SDL_Event;

namespace lv {

class WindowFocus {
public:
    // True when the event changed whether the game is paused.
    bool handle(const SDL_Event& event);
    bool paused() const { return !focused_ || minimised_ || hidden_; }

private:
    bool focused_ = true;
    bool minimised_ = false;
    bool hidden_ = false;
};

} // namespace lv
