#pragma once

class ControlPanel;

// The item area at the right of the bar that every layout starts from, and the placing of the
// speaker picture and the clock in it. All values are pixels of the bar; real products are
// computed in double precision from the single-precision margin and truncated toward zero.
struct BarArea {
    // kR and kB (1 or 0.5) say how much of a margin the right and bottom edges keep.
    BarArea(const ControlPanel& bar, double kR, double kB);

    int W = 0;    // bar width
    int H = 0;    // bar height
    double m = 0; // margin factor
    int c = 0;    // width of the item area: W * rightPercent / 100
    int L = 0;    // its left edge
    int R = 0;    // its right edge; the row placement moves it left of the side items
    int T = 0;    // its top
    int B = 0;    // its bottom
    int s = -1;   // side of the speaker picture and the clock; -1 without them
};

// The truncation of the layouts: toward zero.
inline int truncated(double x)
{
    return int(x);
}

// Side items in a row at the top right: the clock rightmost, the speaker left of it, each s
// square and kS * m * c apart; R ends left of them.
void placeSideItemsInRow(ControlPanel& bar, BarArea& area, bool speaker, bool clock, double kS);
// Side items above the buttons (layouts 1 and 6); returns the top of the buttons.
int placeSideItemsOnTop(ControlPanel& bar, BarArea& area, bool speaker, bool clock);
// Side items above the one button of layout 3; returns the top of the button.
int placeSideItemsOverButton(ControlPanel& bar, BarArea& area, bool speaker, bool clock);
