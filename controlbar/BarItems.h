#pragma once

#include <initializer_list>
#include <string>

class CClock;
class ControlButton;
class ControlPanel;
class TImage;

// The items the layouts put on the bar, each owned by the bar and shown on it.

// A button of the bar in its slot: named, captioned, face RGB(0,255,0), Arial for its own
// font and its canvas font, bold when the bar's buttons are bold.
ControlButton& addButton(ControlPanel& bar, ControlButton*& slot, const char* name, const std::string& caption);
// The training clock, side x side at (left, top).
CClock* addClock(ControlPanel& bar, int side, int left, int top);
// The speaker picture, side x side at (left, top), stretched, from the bar's archive.
TImage* addSpeaker(ControlPanel& bar, int side, int left, int top);

// The button turns yellow while the mouse holds it and white when released.
void attachPressColors(ControlButton& button);

// Sizes the captions of the buttons given (null ones are skipped): all start at size 1 and
// grow together, pass by pass, until one caption (with a "." after it) is no longer below the
// width or the height limit; that caption keeps the size that reached the limit. Only the
// canvas fonts grow; the captions are drawn with them.
void FitButtonFonts(
    const ControlPanel& bar, std::initializer_list<ControlButton*> buttons, int widthLimit, int heightLimit);

// The width of the narrowest of the buttons given (null ones are skipped), 0 without any.
int narrowestWidth(std::initializer_list<ControlButton*> buttons);
