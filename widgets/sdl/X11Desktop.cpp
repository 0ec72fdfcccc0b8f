#include "widgets/sdl/X11Desktop.h"

#include <X11/Xlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

XErrorHandler previousHandler = nullptr;
bool handling = false; // X errors arrive on the one thread that talks to the display

int onXError(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        std::fprintf(stderr, "screen: X request %d on a window that is gone (0x%lx), ignored\n",
            int(error->request_code), error->resourceid);
        return 0;
    }
    // A handler installed after ours may hand the error back to us; it is passed on once.
    if (handling || !previousHandler)
        return 0;
    handling = true;
    int result = previousHandler(display, error);
    handling = false;
    return result;
}

} // namespace

namespace X11Desktop {

void tolerateVanishedWindows()
{
    XErrorHandler current = XSetErrorHandler(onXError);
    if (current != onXError)
        previousHandler = current;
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
