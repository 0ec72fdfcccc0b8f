#pragma once

// What the X desktop tells the screen backend, and how the backend lives with the X server.
namespace X11Desktop {

// The pixels per inch that text is laid out with: the desktop's font resolution (the X
// resource Xft.dpi, which desktop settings for text scaling write), 96 when it is not set.
int pixelsPerInch();
// The Xft.dpi value of an X resource text, rounded; 0 when it is missing or outside 48..480.
int parseXftDpi(const char* resources);

// Makes an X error about a window or drawable that no longer exists (a race with a window
// that was just closed) a line on stderr instead of the end of the program; other X errors
// go to the handler that was there before. Called before SDL's video starts, so that SDL,
// which puts the handler it found back when its video ends and only then closes its X
// connections, leaves this one in place for the errors still queued on them (SDL sends the
// events that wake its wait through a second connection, so the error about a window closed
// meanwhile may come only then). Called again after SDL makes a window, since SDL may put a
// handler of its own in front.
void tolerateVanishedWindows();

} // namespace X11Desktop
