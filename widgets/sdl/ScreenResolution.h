#pragma once

// The pixels per inch that text is laid out with: the desktop's font resolution (the X
// resource Xft.dpi, which desktop settings for text scaling write), 96 when it is not set or
// when the display is not an X server.
namespace ScreenResolution {

int desktopPixelsPerInch();
// The Xft.dpi value of an X resource text, rounded; 0 when it is missing or outside 48..480.
int parseXftDpi(const char* resources);

} // namespace ScreenResolution
