#pragma once

class ControlPanel;

// The fifteen layouts of the bar. Each builds its buttons, the speaker picture and the clock
// from the bar's current size and rightPercent, then the information panel, and ends with the
// bar's information mode. Layout 2 (one centred "DALEJ") is the one of this module.
//
// The layouts with rows of buttons (0, 1, 3 to 9) size their captions to the inside of the
// narrowest of their buttons and to the button height, so the captions can be read.
using LayoutBuilder = void (*)(ControlPanel& bar, bool speaker, bool clock);

// The builder of a layout 0..14, or nullptr for any other number.
LayoutBuilder layoutBuilder(int layout);
