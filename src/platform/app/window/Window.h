#pragma once
// An SDL2 window with an OpenGL 3.3 core context, resizable and high-DPI aware: draw at
// drawableSize(), which may be larger than the window's size in points. Creating one starts SDL's
// video; a window that cannot be made throws with SDL's reason.
#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;
typedef void* SDL_GLContext;

namespace lv {

struct WindowSettings {
    std::string title = "Lanternvale";
    int width = 1280; // in points
    int height = 720;
    bool hidden = false; // for offscreen drawing and tests
};

class Window {
public:
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    glm::ivec2 drawableSize() const;
    void swap();
    // Whether the driver paces swaps to the display (Xvfb cannot); without it the loop sleeps.
    bool hasVsync() const { return vsync_; }
    // The display's refresh rate in hertz, 0 when unknown.
    int refreshRate() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
};

} // namespace lv
