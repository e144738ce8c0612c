/*
 * Translates SDL events into the game's input events and posts them to Input. Positions are
 * converted to pixels with y from the bottom, using the size kept by refreshScreenSize, so a size
 * change has to be handled before later positions come out right. held_ follows the fingers,
 * buttons and keys that are down, so they can be let go when the window loses focus.
 */
#include "platform/input/SdlInput.h"

#include "platform/input/KeyName.h"

namespace lv {

namespace {
int buttonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        // Buttons without a number here give -1, and handle drops them.
        return -1;
    }
}
// SDL stamps each event with the milliseconds since it started: the clock a tap is timed by.
double eventSeconds(Uint32 timestamp) {
    return double(timestamp) / 1000.0;
}
} // namespace

SdlInput::SdlInput(Input& input, SDL_Window* window) : input_(input), window_(window) {
    // With these hints off SDL makes no mouse events from touches and no touches from the mouse;
    // otherwise one finger would be heard twice.
    setHints();
    if (window_) {
        refreshScreenSize();
    } else {
        // Without a window the size comes from Input, so finger positions still scale to the
        // screen the game believes it has.
        width_ = input_.screenWidth();
        height_ = input_.screenHeight();
    }
}

void SdlInput::setHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInput::refreshScreenSize() {
    if (!window_) return;
    int w = 0, h = 0;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    SDL_GetWindowSizeInPixels(window_, &w, &h);
#else
    SDL_GetWindowSize(window_, &w, &h);
#endif
    // A window can report no size for a while; the last good one stays, so positions are not all
    // squashed to zero.
    if (w <= 0 || h <= 0) return;
    width_ = w;
    height_ = h;
    input_.setScreenSize(w, h);
}

glm::vec2 SdlInput::fingerPosition(float normalisedX, float normalisedY) const {
    // SDL gives fingers from 0 to 1 with y from the top: y 0.25 on a screen 720 high becomes 540.
    return {normalisedX * float(width_), (1.0f - normalisedY) * float(height_)};
}

glm::vec2 SdlInput::mousePosition(int x, int y) const {
    // Mouse events come in window points; on a high-density screen a point is several pixels.
    int pointsW = width_, pointsH = height_;
    if (window_) SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const float sx = pointsW > 0 ? float(width_) / float(pointsW) : 1.0f;
    const float sy = pointsH > 0 ? float(height_) / float(pointsH) : 1.0f;
    // With 1280x720 points shown on 2560x1440 pixels both scales are 2, so point (100, 20) becomes
    // (200, 1400). The flip is done in points, before scaling.
    return {float(x) * sx, float(pointsH - y) * sy};
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
        finger(event.tfinger, InputEvent::Type::TouchDown);
        break;
    case SDL_FINGERMOTION:
        finger(event.tfinger, InputEvent::Type::TouchMove);
        break;
    case SDL_FINGERUP:
        finger(event.tfinger, InputEvent::Type::TouchUp);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        input_.post(InputEvent::mouseMove(mousePosition(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const int b = buttonIndex(event.button.button);
        if (b < 0) break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Posted first so that the button acts where it was clicked, even if no motion event came
        // before it.
        input_.post(InputEvent::mouseMove(mousePosition(event.button.x, event.button.y)));
        input_.post(InputEvent::mouseButton(b, down, eventSeconds(event.button.timestamp)));
        if (down)
            held_.buttons.insert(b);
        else
            held_.buttons.erase(b);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event.key, event.type == SDL_KEYDOWN);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshScreenSize();
        // Once focus is gone the key-up may be sent to another window, and a held key would stay
        // down for good.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) held_.releaseAll(input_);
        break;
    default:
        break;
    }
}

void SdlInput::finger(const SDL_TouchFingerEvent& e, InputEvent::Type type) {
    const auto sdlId = std::make_pair(e.touchId, e.fingerId);
    // Only a touch down takes a new id; moves and ups look up the one the finger already has.
    const std::optional<int> id =
        type == InputEvent::Type::TouchDown ? held_.fingerDown(sdlId) : held_.finger(sdlId);
    if (!id) return; // a finger that went down before we were listening
    input_.post(InputEvent::touch(type, *id, fingerPosition(e.x, e.y), eventSeconds(e.timestamp)));
    if (type == InputEvent::Type::TouchUp) held_.fingerUp(sdlId);
}

void SdlInput::key(const SDL_KeyboardEvent& e, bool down) {
    // Auto-repeat of a held key would otherwise look like a series of fresh presses.
    if (e.repeat) return;
    std::string name = normalizedKeyName(SDL_GetKeyName(e.keysym.sym));
    // Some keys have no name under the current layout; the name of the physical key is tried next,
    // and a key without either is dropped.
    if (name.empty()) name = normalizedKeyName(SDL_GetScancodeName(e.keysym.scancode));
    if (name.empty()) return;
    if (down)
        held_.keys.insert(name);
    else
        held_.keys.erase(name);
    input_.post(InputEvent::keyEvent(down, name));
}

} // namespace lv
