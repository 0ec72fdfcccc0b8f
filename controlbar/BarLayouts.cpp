/*
 * Builds the fifteen arrangements of the control bar, looked up by number through layoutBuilder. A
 * builder creates a BarArea, places the speaker and clock, sets the button bounds in what remains,
 * fits the captions and ends with buildInfoPanel. The order matters: placing the side items
 * changes the area the buttons are computed from, and the fitting reads finished button widths.
 * Related layouts share one builder and differ in a Trio of buttons, the margin factors or a flag.
 */
#include "controlbar/BarLayouts.h"

#include "controlbar/BarArea.h"
#include "controlbar/BarInfoPanel.h"
#include "controlbar/BarItems.h"
#include "controlbar/BarTexts.h"
#include "controlbar/CClock.h"
#include "controlbar/ControlButton.h"
#include "controlbar/ControlPanel.h"
#include "widgets/Image.h"

#include <array>

namespace {

// The three buttons of a grid: two side by side and one under them (or the row of layout 7).
struct Trio {
    // A pointer to member names the slot of the bar that receives the button, so one builder can
    // fill different slots.
    ControlButton* ControlPanel::*first;
    const char* firstName;
    // The captions are references, so a Trio is usable only while the strings it refers to live.
    const std::string& firstCaption;
    ControlButton* ControlPanel::*second;
    const char* secondName;
    const std::string& secondCaption;
    ControlButton* ControlPanel::*third;
    const char* thirdName;
    const std::string& thirdCaption;
};

// Both constants call barText during static initialization, so it has to work before main starts.
const Trio kYesNoDone { &ControlPanel::PTak, "PTak", barText(BarText::Tak), &ControlPanel::PNie, "PNie",
    barText(BarText::Nie), &ControlPanel::PGotowe, "PGotowe", barText(BarText::Gotowe) };
const Trio kRightWrongTime { &ControlPanel::PDobrze, "PDobrze", barText(BarText::Dobrze), &ControlPanel::PZle, "PZle",
    barText(BarText::Zle), &ControlPanel::PMinalCzas, "PMinalCzas", barText(BarText::MinalCzas) };

struct TrioButtons {
    ControlButton& first;
    ControlButton& second;
    ControlButton& third;
};

TrioButtons addTrio(ControlPanel& bar, const Trio& t)
{
    // Braces evaluate from left to right, so the buttons are created in the order first, second,
    // third.
    return { addButton(bar, bar.*t.first, t.firstName, t.firstCaption),
        addButton(bar, bar.*t.second, t.secondName, t.secondCaption),
        addButton(bar, bar.*t.third, t.thirdName, t.thirdCaption) };
}

// The grid layouts size their captions to the inside of the narrowest button's frame (its
// 3-pixel border and a 3-pixel frame off each side), so that the caption which reaches the
// limit, and keeps that size, still stays inside its button.
constexpr int kFrameInset = 2 * (3 + 3);

// Call this after the bounds are set: a narrowest button of 150 pixels gives a width limit of 138.
void fitReadable(ControlPanel& bar, std::initializer_list<ControlButton*> buttons, int heightLimit)
{
    FitButtonFonts(bar, buttons, narrowestWidth(buttons) - kFrameInset, heightLimit);
}

// Centres an item horizontally over a button and skips a null item. A button at 600, 175 wide,
// puts an item 65 wide at 600 + 87 - 32 = 655.
void centreOver(TControl* item, const ControlButton& button)
{
    if (item)
        item->setLeft(button.left() + button.width() / 2 - item->width() / 2);
}

// Layouts 0 and 5: two buttons at the top, the third under them across the whole width.
void buildGrid(ControlPanel& bar, bool speaker, bool clock, const Trio& trio, bool halveFirst)
{
    // halveFirst chooses the bottom margin, the spacing of the side items and the rounding of the
    // button height together.
    BarArea a(bar, 1, halveFirst ? 1 : 0.5);
    placeSideItemsInRow(bar, a, speaker, clock, halveFirst ? 1 : 0.5);
    int w = a.R - a.L;
    // The two buttons share the width less a gap of about m * w: for w 400 and m 0.0625 each is
    // 187 wide and 26 pixels stay between them.
    int bw = truncated(0.5 * w - 0.5 * a.m * w);
    // The two forms round differently. With B - T = 105 and m * H = 7.5, the integer division
    // gives 52 - 7.5, truncated to 44, while the product gives 52.5 - 7.5 = 45.
    int h = halveFirst ? truncated((a.B - a.T) / 2 - a.m * a.H) : truncated((a.B - a.T) * 0.5 - a.m * a.H);
    TrioButtons b = addTrio(bar, trio);
    b.first.setBounds(a.L, a.T, bw, h);
    // Anchored to the right edge, so pixels lost in truncation widen the gap and both outer edges
    // stay flush.
    b.second.setBounds(a.R - bw, a.T, bw, h);
    b.third.setBounds(a.L, a.B - h, w, h);
    fitReadable(bar, { &b.first, &b.second, &b.third }, h);
    buildInfoPanel(bar);
}

// Layouts 1 and 6: the speaker and the clock above the two top buttons.
void buildGridUnderItems(ControlPanel& bar, bool speaker, bool clock, const Trio& trio)
{
    BarArea a(bar, 1, 1);
    // The side items leave R alone here; the buttons start at y0 and keep the full width.
    int y0 = placeSideItemsOnTop(bar, a, speaker, clock);
    int w = a.R - a.L;
    int bw = truncated(0.5 * w - 0.5 * a.m * w);
    int d = a.B - y0;
    // d / 2 is an integer division: d 65 and m 0.0625 give 32 - 4.06, truncated to 27, which
    // leaves 11 pixels between the rows.
    int h = truncated(d / 2 - d * a.m);
    TrioButtons b = addTrio(bar, trio);
    b.first.setBounds(a.L, y0, bw, h);
    b.second.setBounds(a.R - bw, y0, bw, h);
    b.third.setBounds(a.L, a.B - h, w, h);
    fitReadable(bar, { &b.first, &b.second, &b.third }, h);
    // The first placement put the items at the right edge; now that the buttons have bounds, each
    // item moves over its own button. Only the left position changes, so y0 stays valid.
    centreOver(bar.speakerImage, b.first);
    centreOver(bar.clock, b.second);
    buildInfoPanel(bar);
}

void layout0(ControlPanel& bar, bool speaker, bool clock)
{
    buildGrid(bar, speaker, clock, kYesNoDone, false);
}
void layout1(ControlPanel& bar, bool speaker, bool clock)
{
    buildGridUnderItems(bar, speaker, clock, kYesNoDone);
}
void layout5(ControlPanel& bar, bool speaker, bool clock)
{
    buildGrid(bar, speaker, clock, kRightWrongTime, true);
}
void layout6(ControlPanel& bar, bool speaker, bool clock)
{
    buildGridUnderItems(bar, speaker, clock, kRightWrongTime);
}

// The centred button of layouts 2 and 10 to 14: a seventh of the bar wide, at the top with an
// equal margin below.
ControlButton& addCentred(ControlPanel& bar, ControlButton*& slot, const char* name, const std::string& caption)
{
    // The width is set before the left edge, which is computed from it: a bar 1920 wide gives a
    // button of 274 at 823. The height is left to the caller.
    ControlButton& b = addButton(bar, slot, name, caption);
    int w = bar.width(), h = bar.height();
    b.setWidth(w / 7);
    b.setLeft(w / 2 - b.width() / 2);
    b.setTop(h / 16);
    return b;
}

// The width limit is an eighth of the bar, below the seventh that a centred button takes: 240
// against 274 pixels on a bar 1920 wide. Null buttons are skipped both in the fitting and in the
// colouring.
void fitCentred(ControlPanel& bar, std::initializer_list<ControlButton*> buttons, int heightLimit)
{
    FitButtonFonts(bar, buttons, bar.width() / 8, heightLimit);
    for (ControlButton* b : buttons)
        if (b)
            attachPressColors(*b);
}

void layout2(ControlPanel& bar, bool speaker, bool clock)
{
    BarArea a(bar, 0.5, 1);
    placeSideItemsInRow(bar, a, speaker, clock, 1);
    ControlButton& dalej = addCentred(bar, bar.PDalej, "PDalej", barText(BarText::Dalej));
    attachPressColors(dalej);
    FitButtonFonts(bar, { &dalej }, a.W / 8, truncated(0.42 * a.H));
    dalej.setTop(a.H / 16);
    // The same truncated sixteenth is taken off twice, so the margins are equal: a height of 120
    // gives top 7 and height 106.
    dalej.setHeight(a.H - 2 * (a.H / 16));
    buildInfoPanel(bar);
}

void layout3(ControlPanel& bar, bool speaker, bool clock)
{
    BarArea a(bar, 1, 1);
    int y0 = placeSideItemsOverButton(bar, a, speaker, clock);
    int d = a.B - y0;
    ControlButton& dalej = addButton(bar, bar.PDalej, "PDalej", barText(BarText::Dalej));
    dalej.setBounds(a.L, y0, a.R - a.L, truncated(d - d * a.m));
    fitReadable(bar, { &dalej }, dalej.height());
    // The button is shorter than the space by d * m. Moving it to the bottom edge puts that
    // difference between it and the side items: d 44 and m 0.0625 give a height of 41 and 3 pixels
    // above.
    dalej.setTop(a.B - dalej.height());
    // Aligns the clock by its actual width, which may differ from the side asked for.
    if (bar.clock)
        bar.clock->setLeft(a.R - bar.clock->width());
    if (bar.speakerImage) {
        // Without a clock the speaker moves to the right edge, into the place that the first
        // placement had kept free.
        int right = bar.clock ? truncated(bar.clock->left() - a.m * a.c) : a.R;
        bar.speakerImage->setLeft(right - bar.speakerImage->width());
    }
    buildInfoPanel(bar);
}

void layout4(ControlPanel& bar, bool speaker, bool clock)
{
    BarArea a(bar, 0.5, 1);
    placeSideItemsInRow(bar, a, speaker, clock, 0.5);
    int w = a.R - a.L;
    // Two widths and the gap do not fill the area: with w 400 and m 0.0625, 172 + 25 + 172 = 369
    // pixels are used and the rest stays free at the right.
    int bw = truncated(0.45 * w - 0.3 * a.m * w);
    int h = truncated(0.8 * (a.B - a.T) - a.m * a.H);
    ControlButton& time = addButton(bar, bar.PMinalCzas, "PMinalCzas", barText(BarText::MinalCzas));
    ControlButton& dalej = addButton(bar, bar.PDalej, "PDalej", barText(BarText::Dalej));
    time.setBounds(a.L, a.B - h, bw, h);
    dalej.setBounds(truncated(a.L + bw + w * a.m), a.B - h, bw, h);
    fitReadable(bar, { &time, &dalej }, h);
    // Fitting can leave the two captions one size apart, so the second takes the size of the
    // first.
    dalej.canvas().font().setSize(time.canvas().font().size());
    buildInfoPanel(bar);
}

// Layouts 7 and 8: one row of three buttons, and the optional "NASTĘPNE ZDANIE" left of it.
void buildRow(ControlPanel& bar, bool speaker, bool clock, bool withNext)
{
    BarArea a(bar, 0.5, 1);
    placeSideItemsInRow(bar, a, speaker, clock, 0.5);
    int w = a.R - a.L;
    double gap = w * a.m;
    // Three widths and two gaps must fit in w. For w 400 and m 0.0625 that is 3 * 112 + 2 * 25 =
    // 386; the factors leave room while m is at most 1/11.
    int bw = truncated(0.3 * w - 0.3 * a.m * w);
    int h = truncated(0.8 * (a.B - a.T) - a.m * a.H);
    TrioButtons b = addTrio(bar,
        { &ControlPanel::PMinalCzas, "PMinalCzas", barText(BarText::MinalCzas), &ControlPanel::PDobrze, "PDobrze",
            barText(BarText::Dobrze), &ControlPanel::PZle, "PZle", barText(BarText::Zle) });
    b.first.setBounds(a.L, a.B - h, bw, h);
    // Each button is placed from the truncated left edge of the one before, so the fractions do
    // not add up along the row.
    b.second.setBounds(truncated(b.first.left() + bw + gap), a.B - h, bw, h);
    b.third.setBounds(truncated(b.second.left() + bw + gap), a.B - h, bw, h);
    // This button lies left of L, outside the item area, and exists only together with the
    // speaker.
    if (withNext && speaker)
        addButton(bar, bar.PNext, "PNext", barText(BarText::NastepneZdanie))
            .setBounds(truncated(b.first.left() - bw - gap), a.B - h, bw, h);
    // PNext may be null here; the fitting and the width search both skip it.
    fitReadable(bar, { &b.first, &b.second, &b.third, bar.PNext }, h);
    buildInfoPanel(bar);
}

void layout7(ControlPanel& bar, bool speaker, bool clock)
{
    buildRow(bar, speaker, clock, false);
}
void layout8(ControlPanel& bar, bool speaker, bool clock)
{
    buildRow(bar, speaker, clock, true);
}

void layout9(ControlPanel& bar, bool speaker, bool clock)
{
    BarArea a(bar, 0.5, 1);
    placeSideItemsInRow(bar, a, speaker, clock, 1);
    int w = a.R - a.L;
    int h = truncated(0.7 * (a.B - a.T) - a.m * a.H);
    addButton(bar, bar.PDalej, "PDalej", barText(BarText::Dalej)).setBounds(a.L, a.B - h, w, h);
    // As wide as the main button and also left of L: with L 600, w 400 and m 0.0625 it starts at
    // 175.
    if (speaker)
        addButton(bar, bar.PNext, "PNext", barText(BarText::NastepneZdanie))
            .setBounds(truncated(a.L - w - w * a.m), a.B - h, w, h);
    fitReadable(bar, { bar.PDalej, bar.PNext }, h);
    buildInfoPanel(bar);
}

// Layouts 10, 11 and 13: a tall centred button with two small ones stacked at its right.
void buildCentredStack(ControlPanel& bar, bool speaker, bool clock, const Trio& trio, double kR, bool withNext)
{
    // kR also decides kB, which matters only for the side items here, since the buttons are placed
    // from the bar's own size.
    BarArea a(bar, kR, kR == 1 ? 0.5 : 1);
    placeSideItemsInRow(bar, a, speaker, clock, 0.5);
    // The third button of the trio takes the centre; the first and second are stacked beside it.
    ControlButton& centre = addCentred(bar, bar.*trio.third, trio.thirdName, trio.thirdCaption);
    ControlButton& upper = addButton(bar, bar.*trio.first, trio.firstName, trio.firstCaption);
    ControlButton& lower = addButton(bar, bar.*trio.second, trio.secondName, trio.secondCaption);
    // For a height of 120, h is 50: the upper button covers 7 to 57 and the lower one 65 to 115.
    int h = truncated(0.42 * a.H);
    int side = truncated(a.W * 0.01 + centre.left() + centre.width());
    upper.setBounds(side, a.H / 16, a.W / 8, h);
    lower.setBounds(side, a.H / 8 + h, a.W / 8, h);
    // The centre spans the whole stack, so both small buttons need their bounds first. Its top
    // already equals the upper button's, H / 16.
    centre.setHeight(lower.top() + lower.height() - upper.top());
    if (withNext && speaker)
        addButton(bar, bar.PNext, "PNext", barText(BarText::Nastepne))
            .setBounds(
                truncated(centre.left() - centre.width() - a.W * 0.01), centre.top(), centre.width(), centre.height());
    fitCentred(bar, { &centre, &upper, &lower, bar.PNext }, h);
    buildInfoPanel(bar);
}

void layout10(ControlPanel& bar, bool speaker, bool clock)
{
    buildCentredStack(bar, speaker, clock, kYesNoDone, 1, false);
}
void layout11(ControlPanel& bar, bool speaker, bool clock)
{
    buildCentredStack(bar, speaker, clock, kRightWrongTime, 0.5, false);
}
void layout13(ControlPanel& bar, bool speaker, bool clock)
{
    buildCentredStack(bar, speaker, clock, kRightWrongTime, 0.5, true);
}

// Layouts 12 and 14: "DALEJ" centred as in layout 2 with one button of its size at its left.
void buildCentredPair(ControlPanel& bar, bool speaker, bool clock, double kS, bool isTimeButton)
{
    BarArea a(bar, 0.5, 1);
    placeSideItemsInRow(bar, a, speaker, clock, kS);
    ControlButton& dalej = addCentred(bar, bar.PDalej, "PDalej", barText(BarText::Dalej));
    dalej.setHeight(a.H - 2 * (a.H / 16));
    ControlButton* left = nullptr;
    // The time button has priority and needs no speaker; PNext appears only with one. Otherwise
    // left stays null and the fitting skips it.
    if (isTimeButton)
        left = &addButton(bar, bar.PMinalCzas, "PMinalCzas", barText(BarText::MinalCzas));
    else if (speaker)
        left = &addButton(bar, bar.PNext, "PNext", barText(BarText::Nastepne));
    if (left)
        left->setBounds(
            truncated(dalej.left() - dalej.width() - a.W * 0.01), dalej.top(), dalej.width(), dalej.height());
    fitCentred(bar, { &dalej, left }, truncated(0.42 * a.H));
    buildInfoPanel(bar);
}

void layout12(ControlPanel& bar, bool speaker, bool clock)
{
    buildCentredPair(bar, speaker, clock, 1, false);
}
void layout14(ControlPanel& bar, bool speaker, bool clock)
{
    buildCentredPair(bar, speaker, clock, 0.5, true);
}

// The position in the table is the layout number, so the order of the entries must be kept.
const std::array<LayoutBuilder, 15> kLayouts { layout0, layout1, layout2, layout3, layout4, layout5, layout6, layout7,
    layout8, layout9, layout10, layout11, layout12, layout13, layout14 };

} // namespace

// Returns null for a number outside 0..14, so the caller has to check before calling the builder.
LayoutBuilder layoutBuilder(int layout)
{
    return layout >= 0 && layout < int(kLayouts.size()) ? kLayouts[size_t(layout)] : nullptr;
}
