/*
 * Computes the item area of the bar and takes square places for the speaker and the clock out of
 * it. The constructor sets the edges; one placement call then sets s and either moves R left or
 * returns the top for the buttons. Layouts therefore read R only after that call.
 */
#include "controlbar/BarArea.h"

#include "controlbar/BarItems.h"
#include "controlbar/CClock.h"
#include "controlbar/ControlPanel.h"
#include "widgets/Image.h"

#include <algorithm>

// With W 1000, rightPercent 40, m 0.0625 and kR 1, c is 400, L 600 and R 975. The initializers use
// earlier members, so the declaration order matters.
BarArea::BarArea(const ControlPanel& bar, double kR, double kB)
    : W(bar.width())
    , H(bar.height())
    , m(double(bar.margin))
    , c(W * bar.rightPercent / 100)
    , L(W - c)
    , R(truncated(W - kR * m * c))
    , T(truncated(H * m))
    , B(truncated(H - kB * m * H))
{
}

void placeSideItemsInRow(ControlPanel& bar, BarArea& a, bool speaker, bool clock, double kS)
{
    // The extra 1 is the buttons' share of the width: 375 pixels less two gaps of 25, over three,
    // makes s 108 if the height allows it.
    int n = 1 + (speaker ? 1 : 0) + (clock ? 1 : 0);
    if (n > 1)
        a.s = truncated(std::min(((a.R - a.L) - 2 * a.m * a.c) / n, double(a.B - a.T)));
    if (clock) {
        addClock(bar, a.s, a.R - a.s, a.T);
        a.R = truncated(a.R - kS * a.m * a.c - a.s);
    }
    if (speaker) {
        addSpeaker(bar, a.s, a.R - a.s, a.T);
        a.R = truncated(a.R - kS * a.m * a.c - a.s);
    }
}

namespace {

// Both placements above the buttons put the clock at the right edge and the speaker left of
// the clock's place, whether or not the clock exists.
int placeAbove(ControlPanel& bar, BarArea& a, bool speaker, bool clock)
{
    if (clock)
        addClock(bar, a.s, a.R - a.s, a.T)->SetFraction(1);
    // The clock's place stays reserved here even when there is no clock.
    if (speaker)
        addSpeaker(bar, a.s, truncated(a.R - 2 * a.s - a.m * a.c), a.T);
    return truncated(a.m * a.H + a.T + a.s);
}

} // namespace

int placeSideItemsOnTop(ControlPanel& bar, BarArea& a, bool speaker, bool clock)
{
    if (speaker || clock)
        a.s = truncated(std::min(((a.R - a.L) - a.m * a.c) / 2, ((a.B - a.T) - a.m * a.H) / 2));
    return placeAbove(bar, a, speaker, clock);
}

int placeSideItemsOverButton(ControlPanel& bar, BarArea& a, bool speaker, bool clock)
{
    if (speaker || clock)
        a.s = truncated(std::min(((a.B - a.T) - a.m * a.H) * 2 / 3, ((a.R - a.L) - a.m * a.c) / 2));
    return placeAbove(bar, a, speaker, clock);
}
