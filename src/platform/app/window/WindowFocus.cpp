/*
 * Keeps three separate reasons to pause, taken from window events, and reports only changes of
 * their combined result.
 */
#include "platform/app/window/WindowFocus.h"

#include <SDL2/SDL_events.h>

namespace lv {

bool WindowFocus::handle(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return false;
    const bool before = paused();
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        hidden_ = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
        hidden_ = false;
        break;
    default:
        break;
    }
    // Losing focus and then being minimised gives true, then false, since the first event already
    // paused. Restoring without focus gives false too.
    return paused() != before;
}

} // namespace lv
