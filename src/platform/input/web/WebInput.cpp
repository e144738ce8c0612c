/*
 * Subscribes to the browser's touch, mouse and key events through Emscripten and posts each one
 * that counts to Input. Free callbacks recover the object from the user-data pointer and forward
 * to touch, mouse or keyboard, whose result says whether the page's default action is suppressed.
 * Positions pass through toPixels, which relies on the sizes last accepted by setCanvasSize. held_
 * records the fingers, buttons and keys that are down, so a release without a recorded press posts
 * nothing and releaseAll knows what to let go of.
 */
#include "platform/input/web/WebInput.h"

#include <cctype>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <utility>

#include "platform/input/PageKeyName.h"

namespace lv {

namespace {

// self is the this pointer given at registration. Returning true makes Emscripten call
// preventDefault on the browser's event.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    return static_cast<WebInput*>(self)->touch(type, *e);
}
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    return static_cast<WebInput*>(self)->mouse(type, *e);
}
EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    return static_cast<WebInput*>(self)->keyboard(type, *e);
}

// The page hands events over as they come, between frames: the time of the call is the event's.
double eventSeconds() {
    return emscripten_get_now() / 1000.0;
}
} // namespace

WebInput::WebInput(Input& input, std::string canvas) : input_(input), canvas_(std::move(canvas)) {
    const char* c = canvas_.c_str();
    emscripten_set_touchstart_callback(c, this, true, onTouch);
    emscripten_set_touchmove_callback(c, this, true, onTouch);
    emscripten_set_touchend_callback(c, this, true, onTouch);
    emscripten_set_touchcancel_callback(c, this, true, onTouch);
    // Presses are heard on the canvas alone, so a press elsewhere on the page never enters
    // held_.buttons.
    emscripten_set_mousedown_callback(c, this, true, onMouse);
    // Moves and releases are heard page-wide, so a drag that leaves the canvas still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
}

// Setting null callbacks on the same targets removes the handlers; otherwise the browser would go
// on calling into a destroyed object. canvas_ is kept as a member so the same selector is at hand
// here.
WebInput::~WebInput() {
    const char* c = canvas_.c_str();
    emscripten_set_touchstart_callback(c, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(c, nullptr, true, nullptr);
    emscripten_set_touchend_callback(c, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(c, nullptr, true, nullptr);
    emscripten_set_mousedown_callback(c, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
}

void WebInput::setCanvasSize(int pixelWidth, int pixelHeight, double cssWidth, double cssHeight) {
    // A zero CSS size would make toPixels divide by zero, so an unusable size is dropped whole and
    // the previous one stays in force.
    if (pixelWidth <= 0 || pixelHeight <= 0 || cssWidth <= 0 || cssHeight <= 0) return;
    // sizeSent_ lets the first call through even when the size equals the defaults. A change in
    // CSS size alone isn't sent on, as it affects only toPixels.
    const bool resized = pixelWidth != pixelWidth_ || pixelHeight != pixelHeight_ || !sizeSent_;
    sizeSent_ = true;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    cssWidth_ = cssWidth;
    cssHeight_ = cssHeight;
    if (resized) input_.setScreenSize(pixelWidth, pixelHeight);
}

// Scales each axis on its own and flips y. With a 2560x1440 buffer shown at 1280x720, the CSS
// point (100, 20) becomes (200, 1400).
glm::vec2 WebInput::toPixels(double cssX, double cssY) const {
    const double sx = double(pixelWidth_) / cssWidth_;
    const double sy = double(pixelHeight_) / cssHeight_;
    return {float(cssX * sx), float((cssHeight_ - cssY) * sy)};
}

bool WebInput::touch(int type, const EmscriptenTouchEvent& e) {
    const double when = eventSeconds();
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        // The event also lists fingers that are merely still down; without this check they would
        // be posted again.
        if (!t.isChanged) continue;
        const glm::vec2 at = toPixels(double(t.targetX), double(t.targetY));
        const std::optional<int> id = held_.finger(t.identifier);
        switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            // A second start for a finger already held is ignored, so one finger can't occupy two
            // ids.
            if (id) break;
            input_.post(
                InputEvent::touch(InputEvent::Type::TouchDown, held_.fingerDown(t.identifier), at, when));
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            if (id) input_.post(InputEvent::touch(InputEvent::Type::TouchMove, *id, at));
            break;
        case EMSCRIPTEN_EVENT_TOUCHEND:
        case EMSCRIPTEN_EVENT_TOUCHCANCEL:
            if (!id) break;
            input_.post(InputEvent::touch(type == EMSCRIPTEN_EVENT_TOUCHEND ? InputEvent::Type::TouchUp
                                                                            : InputEvent::Type::TouchCancel,
                                          *id, at, when));
            // Gives the small id back, so a later finger can take it.
            held_.fingerUp(t.identifier);
            break;
        default:
            break;
        }
    }
    // Handled: the page neither scrolls nor makes mouse events of its own from the fingers.
    return true;
}

bool WebInput::mouse(int type, const EmscriptenMouseEvent& e) {
    // The page numbers buttons left, middle, right; the game left, right, middle.
    const int button = e.button == 0 ? 0 : e.button == 1 ? 2 : e.button == 2 ? 1 : int(e.button);
    const glm::vec2 at = toPixels(double(e.targetX), double(e.targetY));
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        // The move goes first, so that Input has the pointer's place before the button changes.
        input_.post(InputEvent::mouseMove(at));
        input_.post(InputEvent::mouseButton(button, true, eventSeconds()));
        held_.buttons.insert(button);
        return true;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        // A release with no recorded press, such as one begun outside the canvas, is left to the
        // page.
        if (!held_.buttons.erase(button)) return false;
        input_.post(InputEvent::mouseMove(at));
        input_.post(InputEvent::mouseButton(button, false, eventSeconds()));
        return true;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        input_.post(InputEvent::mouseMove(at));
        // Moves are reported but not consumed, so the rest of the page still reacts to them.
        return false;
    default:
        return false;
    }
}

bool WebInput::keyboard(int type, const EmscriptenKeyboardEvent& e) {
    const std::string name = pageKeyName(e.key, e.code);
    if (name.empty()) return false;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // Auto-repeat posts nothing but still counts as handled, which keeps the browser from acting
    // on a held key.
    if (down && e.repeat) return true;
    // The set of held names decides whether anything is posted: insert fails for a name already
    // down and erase finds nothing for one that isn't.
    if (down) {
        if (!held_.keys.insert(name).second) return true;
    } else if (!held_.keys.erase(name)) {
        return true;
    }
    // The game gets the key even when the browser keeps it too: with Ctrl held, the event is
    // posted and false returned. The function-key test needs a digit after the f, so the letter f
    // alone doesn't match.
    input_.post(InputEvent::keyEvent(down, name));
    // The browser's own shortcuts (reload, developer tools) stay the browser's.
    const bool functionKey = name.size() >= 2 && name[0] == 'f' && std::isdigit(name[1]);
    return !(e.ctrlKey || e.metaKey || functionKey);
}

void WebInput::releaseAll() {
    held_.releaseAll(input_);
}

} // namespace lv
