#pragma once
// The player's fingers, mouse and keys as the game reads them. Back-ends (live SDL, the input
// script) post events between frames; beginFrame samples them, so everything the game reads holds
// still for the whole frame and changes only at the next frame's start, as a device samples.
//
// Each frame shows one step of each finger, key and button: when a finger goes down and up again
// before the frame samples, the frame shows it "Began" and the next one "Ended" (likewise a key is
// pressed in one frame and released in the next), so no tap is ever lost between two frames.
//
// With mouseActsAsTouch (on by default) the left mouse button also plays finger 0, so the game
// plays with a mouse as on a phone; it stays a mouse button too.
#include <array>
#include <deque>
#include <functional>
#include <glm/vec2.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputEvent.h"
#include "platform/input/ObserverList.h"
#include "platform/input/TapCounter.h"

namespace lv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};      // pixels, y from the bottom edge
    glm::vec2 deltaPosition{0}; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
    double downAt = -1;      // the down event's time on its device's clock (-1: not known)
    double heldSeconds = -1; // once up: how long it was down by that clock (-1: not known)
};

class Input : public EngineService {
public:
    static constexpr int kMouseButtons = 5; // left, right, middle, two side buttons
    static constexpr int kDefaultScreenWidth = 1280;
    static constexpr int kDefaultScreenHeight = 720;

    explicit Input(Engine& engine);

    // --- Events: their effect shows from the next beginFrame on, in the order they arrived.
    void post(const InputEvent& event);
    void touchDown(int id, float x, float y) {
        post(InputEvent::touch(InputEvent::Type::TouchDown, id, {x, y}));
    }
    void touchMove(int id, float x, float y) {
        post(InputEvent::touch(InputEvent::Type::TouchMove, id, {x, y}));
    }
    void touchUp(int id, float x, float y) { post(InputEvent::touch(InputEvent::Type::TouchUp, id, {x, y})); }
    void touchCancel(int id) { post(InputEvent::touch(InputEvent::Type::TouchCancel, id, {0, 0})); }
    void keyDown(std::string_view name) { post(InputEvent::keyEvent(true, std::string(name))); }
    void keyUp(std::string_view name) { post(InputEvent::keyEvent(false, std::string(name))); }
    void mouseButton(int button, bool down) { post(InputEvent::mouseButton(button, down)); }
    void mouseMove(float x, float y) { post(InputEvent::mouseMove({x, y})); }
    void setScreenSize(int width, int height) { post(InputEvent::screen(width, height)); }

    void setMouseActsAsTouch(bool on) { mouseActsAsTouch_ = on; }
    bool mouseActsAsTouch() const { return mouseActsAsTouch_; }

    // --- What this frame sampled.
    int touchCount() const { return int(touches_.size()); }
    // Throws std::out_of_range past touchCount(); the engine logs it against the calling hook.
    const Touch& touch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* findTouch(int fingerId) const;

    bool mouseButtonHeld(int button) const;
    bool mouseButtonPressed(int button) const;  // went down this frame
    bool mouseButtonReleased(int button) const; // went up this frame
    glm::vec2 mousePosition() const { return mousePosition_; }
    // How far the pointer moved since the last frame, in pixels (y up).
    glm::vec2 mouseDelta() const { return mouseDelta_; }

    // Key names are lower case: "a", "space", "escape", "left", "return", "left shift".
    bool keyHeld(std::string_view name) const;
    bool keyPressed(std::string_view name) const;
    bool keyReleased(std::string_view name) const;

    // "Horizontal" (D or right minus A or left) and "Vertical" (W or up minus S or down): -1, 0 or 1.
    // Any other name reads 0.
    float axis(std::string_view name) const;

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // Screen pixels per pixel of a 720-pixel-high reference screen (the shorter side counts).
    float screenScale() const;

    // --- For back-ends and the UI.
    // Runs at the start of each beginFrame, before sampling: a replayed script posts what is due.
    [[nodiscard]] Subscription addFeed(std::function<void()> feed) { return feeds_.add(std::move(feed)); }
    // Hears each posted event at the moment it takes effect (the recorder).
    [[nodiscard]] Subscription observeEvents(std::function<void(const InputEvent&)> observer) {
        return eventObservers_.add(std::move(observer));
    }
    // Runs once the frame's state is sampled (the UI routes touches to its controls here).
    [[nodiscard]] Subscription observeSamples(std::function<void()> observer) {
        return sampleObservers_.add(std::move(observer));
    }

    void beginFrame() override;

private:
    void startFrame();
    // False when the event must wait for the next frame (it would undo a change of this frame).
    bool fitsThisFrame(const InputEvent& e) const;
    // False when the event changed nothing (a repeated down, an up of an unknown finger): such
    // events are not passed on to observers, so a recording holds only what mattered.
    bool apply(const InputEvent& e);
    bool fingerDown(int id, glm::vec2 position, double at);
    bool fingerMove(int id, glm::vec2 position);
    bool fingerUp(int id, glm::vec2 position, bool canceled, double at);
    Touch* findTouchMutable(int fingerId);

    Engine& engine_;
    std::deque<InputEvent> pending_;
    std::vector<Touch> touches_;
    TapCounter taps_;

    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mousePressed_{};
    std::array<bool, kMouseButtons> mouseReleased_{};
    glm::vec2 mousePosition_{0};
    glm::vec2 mouseDelta_{0};
    bool mouseActsAsTouch_ = true;
    bool mouseFingerDown_ = false; // finger 0 is the mouse's

    std::set<std::string, std::less<>> keysHeld_, keysPressed_, keysReleased_;
    int screenWidth_ = kDefaultScreenWidth;
    int screenHeight_ = kDefaultScreenHeight;

    ObserverList<> feeds_;
    ObserverList<const InputEvent&> eventObservers_;
    ObserverList<> sampleObservers_;
};

} // namespace lv
