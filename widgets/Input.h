#pragma once

#include "widgets/Types.h"

#include <cstdint>
#include <string>

class TControl;
class TForm;
class TWinControl;

// Delivers user input to the forms, the way a user produces it. Backends call these for real
// input; headless tests call them directly (or schedule them). Keys go to the active form
// (the innermost modal one): first to the form when keyPreview is set, then to the focused
// control, then Tab moves the focus, Enter presses the default button, Escape the cancel
// button. Mouse positions are in form coordinates. Exceptions escaping handlers are shown by
// the application's exception display.
namespace Input {

void keyDown(uint16_t key, TShiftState shift = 0);
void keyUp(uint16_t key, TShiftState shift = 0);
void pressKey(uint16_t key, TShiftState shift = 0); // down and up
// Typed characters (Windows-1250) to the focused control, one key press each. A key down of
// Backspace types "\b" as well.
void typeText(const std::string& text);

void mouseDown(TForm& form, int x, int y, TMouseButton button = TMouseButton::mbLeft, TShiftState shift = 0);
void mouseUp(TForm& form, int x, int y, TMouseButton button = TMouseButton::mbLeft, TShiftState shift = 0);
void mouseMove(TForm& form, int x, int y, TShiftState shift = 0);
// Press and release at one point.
void clickAt(TForm& form, int x, int y, TMouseButton button = TMouseButton::mbLeft, TShiftState shift = 0);
// Press and release at the centre of the control (whatever lies on top there gets it);
// false when the control is not showing.
bool click(TControl& control, TMouseButton button = TMouseButton::mbLeft, TShiftState shift = 0);
// A double click at one point: press, release (a click), then a second press with ssDouble
// (the control's dblClick follows its mouseDown) and release.
void doubleClickAt(TForm& form, int x, int y, TShiftState shift = 0);
// The wheel turned by notches (positive away from the user) with the pointer at a point: the
// control there gets it first, then its parents until one uses it.
void mouseWheel(TForm& form, int x, int y, int notches, TShiftState shift = 0);
// The same at the centre of the control; false when it is not showing.
bool wheel(TControl& control, int notches, TShiftState shift = 0);
// A tap on a touch screen arrives as a left click.
inline void tap(TForm& form, int x, int y)
{
    clickAt(form, x, y);
}
void focus(TWinControl& control);
// Moves the mouse onto the control and lets it rest there: its hint shows (when it has one).
bool hover(TControl& control);

// The control of the form under a point (form coordinates), skipping hidden controls and
// disabled graphic controls; the form itself when nothing else is there.
TControl* controlAt(TForm& form, int x, int y);

} // namespace Input
