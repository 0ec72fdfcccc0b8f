/*
 * Reads the font resolution from the X server's resource text and falls back to 96 when there is
 * no display or no usable value.
 */
#include "ScreenResolution.h"

#include <X11/Xlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ScreenResolution {

int parseXftDpi(const char* resources)
{
    if (!resources)
        return 0;
    for (const char* line = resources; *line;) {
        const char* end = std::strchr(line, '\n');
        if (std::strncmp(line, "Xft.dpi:", 8) == 0) {
            double dpi = std::strtod(line + 8, nullptr);
            // The first matching line decides: 119.6 gives 120, while 20 gives 0 and later lines
            // are not tried.
            return dpi >= 48 && dpi <= 480 ? int(std::lround(dpi)) : 0;
        }
        if (!end)
            break;
        line = end + 1;
    }
    return 0;
}

int desktopPixelsPerInch()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 96;
    // Parsed before the display is closed, because the string belongs to the display. It is null
    // when no resources are set, which parses as 0.
    int dpi = parseXftDpi(XResourceManagerString(display));
    XCloseDisplay(display);
    return dpi > 0 ? dpi : 96;
}

} // namespace ScreenResolution
