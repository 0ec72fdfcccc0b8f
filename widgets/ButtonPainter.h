#pragma once

#include "widgets/Canvas.h"

class TControl;

// The edges of a button face.
enum class ButtonBevel {
    None,         // flat
    Raised,       // one light line above and left, one shadow line below and right
    Sunken,       // the same turned over
    Pushed,       // one shadow line all round: a push button held down
    RaisedDouble, // a push button at rest: a light and a shadow line each side
};

// What a button face shows besides its caption.
struct ButtonFace {
    TColor fill = clBtnFace;
    ButtonBevel bevel = ButtonBevel::None;
    bool defaultFrame = false; // the black line round a form's default button
};

// One painter for the faces of every button: the push button, the speed button and the
// control bar's buttons.
namespace ButtonPainter {

// Fills r and draws the frame and the bevel just inside it; r shrinks to the area within.
void paintFace(TCanvas& canvas, TRect& r, const ButtonFace& face);
// The button's caption without its accelerator mark, centred in r in the button's font, grey
// when the button is disabled, one pixel down and right when sunken.
void paintCaption(TCanvas& canvas, const TRect& r, const TControl& button, bool sunken);

} // namespace ButtonPainter
