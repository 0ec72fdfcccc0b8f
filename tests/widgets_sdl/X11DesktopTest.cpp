/*
 * Checks how the text resolution is parsed out of an X resource string, without needing a display.
 */
#include "widgets/sdl/X11Desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(X11Desktop, TextResolutionComesFromTheXftDpiResource)
{
    struct Case {
        const char* resources;
        int dpi;
    };
    // Fractions are rounded, so 143.8 gives 144; a missing, non-numeric or out-of-range value and
    // a null string give 0.
    const Case cases[] = {
        { "Xft.dpi:\t120\n", 120 },
        { "Xft.antialias:\t1\nXft.hinting:\t1\nXft.dpi:\t143.8\nXcursor.size:\t24\n", 144 },
        { "Xft.dpi: 96", 96 },
        { "Xcursor.size:\t24\n", 0 },
        { "Xft.dpi:\t0\n", 0 },
        { "Xft.dpi:\t9600\n", 0 },
        { "Xft.dpi:\tlarge\n", 0 },
        { "", 0 },
        { nullptr, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(X11Desktop::parseXftDpi(c.resources), c.dpi) << (c.resources ? c.resources : "(none)");
}

} // namespace
