/*
 * Checks the path from SDL events to the state Input shows: window size, finger ids, coordinates,
 * mouse buttons, key names and loss of focus. A test builds raw events with the static helpers,
 * and deliver() queues them, passes what SDL returns to SdlInput and runs one engine frame, after
 * which the result can be read from input. SetUp skips the test where SDL has no video or window.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"

namespace lv {
namespace {

// Real SDL events pushed through SDL's queue under the offscreen video driver.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before SDL_Init because SDL reads some hints only while it starts up.
        SdlInput::setHints();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        window_ = SDL_CreateWindow("input", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
        if (!window_) GTEST_SKIP() << "no SDL window: " << SDL_GetError();
        sdl_ = std::make_unique<SdlInput>(input, window_);
        // Lets the events of the window's creation through and runs a frame, so that a test starts
        // with the screen size in effect.
        deliver();
    }
    void TearDown() override {
        // SdlInput was built on the window, so it goes first. TearDown also runs after a skip in
        // SetUp, when sdl_ and perhaps window_ are still null.
        sdl_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // Pushes the events (if any), hands everything SDL has queued to SdlInput, runs a frame.
    void deliver(std::initializer_list<SDL_Event> events = {}) {
        // Copies each event, since the list's elements are const and SDL_PushEvent takes a
        // non-const pointer.
        for (SDL_Event e : events)
            SDL_PushEvent(&e);
        SDL_Event got;
        while (SDL_PollEvent(&got))
            sdl_->handle(got);
        engine.runFrame(1.0 / 60);
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event button(Uint32 type, Uint8 which, Uint32 mouseId, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.which = mouseId;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }

    // The order of these members matters: input's initializer needs a finished engine, and
    // destruction in reverse order removes sdl_ before the engine that owns its Input.
    Engine engine;
    Input& input = *engine.addService(std::make_unique<Input>(engine));
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlInput> sdl_;
};

TEST_F(SdlInputTest, ScreenSizeIsTheWindowsSizeInPixels) {
    EXPECT_EQ(input.screenWidth(), 640);
    EXPECT_EQ(input.screenHeight(), 480);
}

TEST_F(SdlInputTest, FingersGetTheLowestFreeIdAndPixelsFromTheBottom) {
    // SDL gives finger positions as fractions of the window with y pointing down. So x is 0.25 *
    // 640 = 160 and y is 480 - 0.25 * 480 = 360, while a y of 1.0 is the bottom edge, 0.
    deliver({finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f), finger(SDL_FINGERDOWN, 1002, 0.5f, 1.0f)});
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.findTouch(0)->position, glm::vec2(160, 360));
    EXPECT_EQ(input.findTouch(1)->position, glm::vec2(320, 0));

    deliver({finger(SDL_FINGERUP, 1001, 0.25f, 0.25f)});
    // Finger 1003 takes id 0, left by 1001, and lands at 0.75 * 640 = 480 and 480 - 240 = 240.
    // Finger 1002 keeps id 1 although a lower one was free.
    deliver({finger(SDL_FINGERDOWN, 1003, 0.75f, 0.5f), finger(SDL_FINGERMOTION, 1002, 0.5f, 0.5f)});
    ASSERT_NE(input.findTouch(0), nullptr) << "the lifted finger's id is free again";
    EXPECT_EQ(input.findTouch(0)->position, glm::vec2(480, 240));
    EXPECT_EQ(input.findTouch(1)->phase, TouchPhase::Moved);
}

TEST_F(SdlInputTest, MouseEventsMadeFromTouchesAreIgnored) {
    // SDL marks mouse events it makes from touches with this id. Taking them as real would add a
    // second press to the finger that caused them.
    deliver({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 5, 5)});
    EXPECT_FALSE(input.mouseButtonHeld(0));
    EXPECT_EQ(input.touchCount(), 0);

    // SDL's right button becomes index 1, and y is flipped as for fingers: 480 - 20 = 460.
    deliver({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 10, 20)});
    EXPECT_TRUE(input.mouseButtonPressed(1));
    EXPECT_EQ(input.mousePosition(), glm::vec2(10, 460));
}

TEST_F(SdlInputTest, KeysAreNamedInLowerCaseAndRepeatsIgnored) {
    deliver({key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYDOWN, SDLK_LSHIFT)});
    EXPECT_TRUE(input.keyPressed("a"));
    EXPECT_TRUE(input.keyPressed("space"));
    EXPECT_TRUE(input.keyPressed("left shift"));
    EXPECT_EQ(input.axis("Horizontal"), 0) << "a walks; only the arrows turn";

    deliver({key(SDL_KEYUP, SDLK_a), key(SDL_KEYDOWN, SDLK_a, 1)});
    // One more frame, so that a press queued behind the release would have shown up by the time of
    // the check.
    deliver();
    EXPECT_FALSE(input.keyHeld("a")) << "a late auto-repeat must not press the key again";
}

TEST_F(SdlInputTest, LosingFocusLetsGoOfEverythingHeld) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up or finger-up follows, so the release and the cancel seen below can come only from
    // the focus event.
    deliver({key(SDL_KEYDOWN, SDLK_w), finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f)});
    deliver({focus});
    EXPECT_TRUE(input.keyReleased("w"));
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
}

} // namespace
} // namespace lv
