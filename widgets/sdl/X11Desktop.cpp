#include "widgets/sdl/X11Desktop.h"

#include <X11/Xlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

XErrorHandler below = nullptr;      // the handler that was in place before ours first came
XErrorHandler front = nullptr;      // a handler that was put in front of ours after that
thread_local bool handling = false; // an error handed back to ours from the handler in front

int onXError(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        std::fprintf(stderr, "screen: X request %d on a window that is gone (0x%lx), ignored\n",
            int(error->request_code), error->resourceid);
        return 0;
    }
    // Other errors go to the handler that was put in front of ours, if any; when that one
    // hands the error back to ours (as the handler it replaced), on to the one from before.
    XErrorHandler next = handling || !front ? below : front;
    if (!next)
        return 0;
    bool outer = !handling;
    handling = true;
    int result = next(display, error);
    if (outer)
        handling = false;
    return result;
}

} // namespace

namespace X11Desktop {

void tolerateVanishedWindows()
{
    XErrorHandler current = XSetErrorHandler(onXError);
    if (current == onXError)
        return;
    if (!below)
        below = current;
    else
        front = current;
}

int parseXftDpi(const char* resources)
{
    if (!resources)
        return 0;
    for (const char* line = resources; *line;) {
        const char* end = std::strchr(line, '\n');
        if (std::strncmp(line, "Xft.dpi:", 8) == 0) {
            double dpi = std::strtod(line + 8, nullptr);
            return dpi >= 48 && dpi <= 480 ? int(std::lround(dpi)) : 0;
        }
        if (!end)
            break;
        line = end + 1;
    }
    return 0;
}

int pixelsPerInch()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 96;
    int dpi = parseXftDpi(XResourceManagerString(display));
    XCloseDisplay(display);
    return dpi > 0 ? dpi : 96;
}

} // namespace X11Desktop
