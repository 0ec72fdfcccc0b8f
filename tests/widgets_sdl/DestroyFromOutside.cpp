// The probe's way of making a window vanish under SDL: another X client destroys it.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstring>

// Destroys the X window of SDL's window of that title through a connection of its own;
// false when there is no such window or no display.
bool destroyFromOutside(const char* title)
{
    Window found = 0;
    for (uint32_t id = 1; id < 100 && !found; ++id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (window && std::strcmp(SDL_GetWindowTitle(window), title) == 0 && SDL_GetWindowWMInfo(window, &info)
            && info.subsystem == SDL_SYSWM_X11)
            found = info.info.x11.window;
    }
    Display* other = found ? XOpenDisplay(nullptr) : nullptr;
    if (!other)
        return false;
    XDestroyWindow(other, found);
    XSync(other, False);
    XCloseDisplay(other);
    return true;
}
