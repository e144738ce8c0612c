/*
 * Queues device events and turns them into state that holds still for a frame. post appends to
 * pending_; beginFrame runs the feeds, clears the previous frame's one-frame state, then applies
 * events from the front until one would hide a change made this frame. That event and those behind
 * it wait, which keeps arrival order. The mouse can also drive finger 0 through the same finger
 * methods, so its clicks are counted as taps too.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include "platform/input/KeyName.h"

namespace lv {

namespace {
bool validButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}
bool inFrameTouch(const Touch* t, TouchPhase phase) {
    return t && t->phase == phase;
}
} // namespace

Input::Input(Engine& engine) : engine_(engine) {}

void Input::post(const InputEvent& event) {
    InputEvent e = event;
    // Key names are normalized here and again in the query methods, so both sides of a set lookup
    // agree.
    if (e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp)
        e.key = normalizedKeyName(e.key);
    // A burst of moves between two frames samples as its last position.
    if (!pending_.empty()) {
        // Only the newest queued event is merged into: with move, up, move, the second move stays
        // behind the up, so the up still acts in its own place.
        InputEvent& last = pending_.back();
        const bool bothMoves =
            last.type == e.type && (e.type == InputEvent::Type::MouseMove ||
                                    (e.type == InputEvent::Type::TouchMove && last.id == e.id));
        if (bothMoves) {
            last.position = e.position;
            return;
        }
    }
    pending_.push_back(std::move(e));
}

const Touch& Input::touch(int index) const {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("touch " + std::to_string(index) + " asked for, but " +
                                std::to_string(touchCount()) + " touches are down");
    return touches_[size_t(index)];
}

const Touch* Input::findTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* Input::findTouchMutable(int fingerId) {
    return const_cast<Touch*>(findTouch(fingerId));
}

bool Input::mouseButtonHeld(int button) const {
    return validButton(button) && mouseHeld_[size_t(button)];
}
bool Input::mouseButtonPressed(int button) const {
    return validButton(button) && mousePressed_[size_t(button)];
}
bool Input::mouseButtonReleased(int button) const {
    return validButton(button) && mouseReleased_[size_t(button)];
}

bool Input::keyHeld(std::string_view name) const {
    return keysHeld_.contains(normalizedKeyName(name));
}
bool Input::keyPressed(std::string_view name) const {
    return keysPressed_.contains(normalizedKeyName(name));
}
bool Input::keyReleased(std::string_view name) const {
    return keysReleased_.contains(normalizedKeyName(name));
}

float Input::axis(std::string_view name) const {
    // The arrows only: W A S D walk with the movement stick and must not turn the camera too.
    auto held = [&](const char* k) { return float(keysHeld_.contains(k)); };
    if (name == "Horizontal") return held("right") - held("left");
    if (name == "Vertical") return held("up") - held("down");
    return 0;
}

float Input::screenScale() const {
    // 1280x720 gives 720 / 720 = 1, and 1080x1920 gives 1080 / 720 = 1.5.
    return float(std::min(screenWidth_, screenHeight_)) / float(kDefaultScreenHeight);
}

void Input::beginFrame() {
    feeds_.notify();
    startFrame();
    while (!pending_.empty() && fitsThisFrame(pending_.front())) {
        const InputEvent e = std::move(pending_.front());
        pending_.pop_front();
        if (apply(e)) eventObservers_.notify(e);
    }
    sampleObservers_.notify();
}

void Input::startFrame() {
    // Finished touches stay readable for the frame in which they ended; dropping them here also
    // frees their finger id for a new down.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    mousePressed_.fill(false);
    mouseReleased_.fill(false);
    mouseDelta_ = {0, 0};
    keysPressed_.clear();
    keysReleased_.clear();
}

bool Input::fitsThisFrame(const InputEvent& e) const {
    using T = InputEvent::Type;
    const bool mouseFinger = mouseActsAsTouch_ || mouseFingerDown_;
    switch (e.type) {
    case T::TouchDown:
        // The finished touch still occupies this id, and fingerDown would reject the new one as a
        // duplicate; by the next frame startFrame has removed it.
        return !inFrameTouch(findTouch(e.id), TouchPhase::Ended) &&
               !inFrameTouch(findTouch(e.id), TouchPhase::Canceled);
    case T::TouchUp:
    case T::TouchCancel:
        return !inFrameTouch(findTouch(e.id), TouchPhase::Began);
    case T::KeyDown:
        return !keysReleased_.contains(e.key);
    case T::KeyUp:
        // When a key's down and up are queued together, the down is applied in frame 1 and this
        // holds the up until keysPressed_ is cleared in frame 2.
        return !keysPressed_.contains(e.key);
    case T::MouseDown:
        // The button has to wait for finger 0 as well, otherwise the click would register without
        // its touch.
        if (e.id == 0 && mouseFinger && inFrameTouch(findTouch(0), TouchPhase::Ended)) return false;
        return !validButton(e.id) || !mouseReleased_[size_t(e.id)];
    case T::MouseUp:
        return !validButton(e.id) || !mousePressed_[size_t(e.id)];
    case T::TouchMove:
    case T::MouseMove:
    case T::Screen:
        return true;
    }
    return true;
}

bool Input::apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::TouchDown:
        return fingerDown(e.id, e.position, e.at);
    case T::TouchMove:
        return fingerMove(e.id, e.position);
    case T::TouchUp:
        return fingerUp(e.id, e.position, false, e.at);
    case T::TouchCancel: {
        const Touch* t = findTouch(e.id);
        // touchCancel posts {0, 0} as the position, so the touch keeps its last known one instead.
        return t && fingerUp(e.id, t->position, true, e.at);
    }
    case T::KeyDown:
        if (!keysHeld_.insert(e.key).second) return false;
        keysPressed_.insert(e.key);
        return true;
    case T::KeyUp:
        if (!keysHeld_.erase(e.key)) return false;
        keysReleased_.insert(e.key);
        return true;
    case T::MouseDown:
        if (!validButton(e.id) || mouseHeld_[size_t(e.id)]) return false;
        mouseHeld_[size_t(e.id)] = mousePressed_[size_t(e.id)] = true;
        // fingerDown returns false when a real finger 0 is already down; the flag then stays
        // false, and releasing the button leaves that finger alone.
        if (e.id == 0 && mouseActsAsTouch_) mouseFingerDown_ = fingerDown(0, mousePosition_, e.at);
        return true;
    case T::MouseUp:
        if (!validButton(e.id) || !mouseHeld_[size_t(e.id)]) return false;
        mouseHeld_[size_t(e.id)] = false;
        mouseReleased_[size_t(e.id)] = true;
        // Tests the flag rather than mouseActsAsTouch_, so turning the setting off mid-press still
        // lets the release lift the finger.
        if (e.id == 0 && mouseFingerDown_) fingerUp(0, mousePosition_, false, e.at);
        if (e.id == 0) mouseFingerDown_ = false;
        return true;
    case T::MouseMove:
        if (mousePosition_ == e.position) return false;
        mouseDelta_ += e.position - mousePosition_;
        mousePosition_ = e.position;
        if (mouseFingerDown_) fingerMove(0, e.position);
        return true;
    case T::Screen: {
        // Clamping to 1 keeps screenScale above zero even for a 0x0 window.
        const int w = std::max(1, int(e.position.x)), h = std::max(1, int(e.position.y));
        if (w == screenWidth_ && h == screenHeight_) return false;
        screenWidth_ = w;
        screenHeight_ = h;
        return true;
    }
    }
    return false;
}

bool Input::fingerDown(int id, glm::vec2 position, double at) {
    if (findTouch(id)) return false; // that finger is already down: a duplicate report
    Touch t;
    t.fingerId = id;
    t.position = position;
    t.phase = TouchPhase::Began;
    t.downAt = at;
    t.tapCount = taps_.began(position, engine_.time().realTime, screenScale());
    touches_.push_back(t);
    return true;
}

bool Input::fingerMove(int id, glm::vec2 position) {
    Touch* t = findTouchMutable(id);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
    // Summed because separate moves can land in one frame when other events sit between them: x
    // from 10 to 14 to 12 gives 4 - 2 = 2.
    t->deltaPosition += position - t->position;
    t->position = position;
    // Began must survive moves within its first frame, or the game would miss the touch starting.
    if (t->phase != TouchPhase::Began && t->deltaPosition != glm::vec2(0)) t->phase = TouchPhase::Moved;
    return true;
}

bool Input::fingerUp(int id, glm::vec2 position, bool canceled, double at) {
    Touch* t = findTouchMutable(id);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
    // Must come before the phase change, since fingerMove ignores ended touches.
    if (!canceled) fingerMove(id, position);
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    // Both times must be known: down at 2.0 and up at 2.25 give 0.25, while an up at -1 leaves
    // heldSeconds at -1.
    if (t->downAt >= 0 && at >= t->downAt) t->heldSeconds = at - t->downAt;
    if (canceled)
        taps_.canceled();
    else
        taps_.ended(t->position, engine_.time().realTime, t->tapCount);
    return true;
}

} // namespace lv
