#pragma once

#include "widgets/Widgets.h"

#include <string>

// Small helpers that create the program's controls with one look: captions given in UTF-8,
// body text at 11 points, buttons and rows 32 pixels high or more, so that they are easy to
// read and to hit.
namespace parts {

constexpr int kFontPoints = 11;
constexpr int kButtonHeight = 36;
constexpr int kRowHeight = 32;
constexpr int kMargin = 16;
constexpr int kGap = 8;

TButton* button(TWinControl& parent, const std::string& utf8Caption, const TRect& bounds);
TLabel* label(TWinControl& parent, const std::string& utf8Caption, int left, int top);
TEdit* edit(TWinControl& parent, const TRect& bounds);
TListBox* listBox(TWinControl& parent, const TRect& bounds);
constexpr const char* kFontName = "Arial";

// The program's font on a window: a sans family at 11 points.
void setBodyFont(TControl& control);
// A heading: the parent's font at that size, bold.
void setHeadingFont(TControl& control, int points);
// A message box in the program's font (the text in UTF-8), as messageDlg shows one.
TModalResult message(const std::string& utf8Text, TMsgDlgType type, TMsgDlgButtons buttons);

} // namespace parts
