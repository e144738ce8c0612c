#pragma once
// The live back-end: turns SDL events into Input events. The window loop calls handle() for each
// event it polls. Fingers are touches with small ids (the lowest free one, as phones number them),
// the mouse is the mouse, keys use SDL's key names in lower case ("a", "space", "left shift").
// SDL's own touch-to-mouse and mouse-to-touch conversions are switched off: Input already lets the
// left mouse button play finger 0, and with both a tap would count twice.
#include <SDL.h>
#include <string>
#include <utility>

#include "platform/input/HeldDown.h"
#include "platform/input/Input.h"

namespace lv {

class SdlInput {
public:
    // window gives the size in pixels; null leaves the screen size to the caller.
    SdlInput(Input& input, SDL_Window* window);

    void handle(const SDL_Event& event);
    // Re-reads the window's size in pixels (also done on every resize event).
    void refreshScreenSize();

    // Call before SDL_Init: SDL reads some of these hints only when it starts.
    static void setHints();

private:
    glm::vec2 fingerPosition(float normalisedX, float normalisedY) const;
    glm::vec2 mousePosition(int x, int y) const;
    void finger(const SDL_TouchFingerEvent& e, InputEvent::Type type);
    void key(const SDL_KeyboardEvent& e, bool down);

    Input& input_;
    SDL_Window* window_;
    int width_ = Input::kDefaultScreenWidth;
    int height_ = Input::kDefaultScreenHeight;
    // Let go of when another window takes the keyboard, so nothing sticks.
    HeldDown<std::pair<SDL_TouchID, SDL_FingerID>> held_;
};

} // namespace lv
