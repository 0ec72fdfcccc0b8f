/*
 * Paints a panel's bevels, border and caption, and works out the area left inside them for aligned
 * children. paint narrows one rectangle from the outer bevel through the border to the inner
 * bevel, and frameWidth adds up the same parts for alignRect. The setters that change that sum
 * therefore realign as well as repaint, while the alignment moves just the caption.
 */
#include "widgets/Panel.h"

#include "widgets/Frame3D.h"
#include "widgets/Text.h"

#include <algorithm>

namespace {

// bvSpace paints nothing but still takes its width off r, as frameWidth counts it like a drawn
// bevel.
void drawBevel(TCanvas& canvas, TRect& r, TBevelCut cut, int width)
{
    if (cut == TBevelCut::bvNone)
        return;
    if (cut == TBevelCut::bvSpace) {
        r = r.inflated(-width);
        return;
    }
    bool raised = cut == TBevelCut::bvRaised;
    frame3D(canvas, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, width);
}

} // namespace

TPanel::TPanel(TComponent* owner)
    : TWinControl(owner)
{
    setBoundsQuiet(0, 0, 185, 41);
    setColor(clBtnFace);
}

void TPanel::setBevelInner(TBevelCut cut)
{
    m_bevelInner = cut;
    realign();
    invalidate();
}

void TPanel::setBevelOuter(TBevelCut cut)
{
    m_bevelOuter = cut;
    realign();
    invalidate();
}

void TPanel::setBevelWidth(int width)
{
    m_bevelWidth = std::max(1, width);
    realign();
    invalidate();
}

void TPanel::setBorderWidth(int width)
{
    m_borderWidth = std::max(0, width);
    realign();
    invalidate();
}

void TPanel::setAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    invalidate();
}

// A border of 3 and two bevels of width 2 make 7 on each side.
int TPanel::frameWidth() const
{
    int w = m_borderWidth;
    if (m_bevelOuter != TBevelCut::bvNone)
        w += m_bevelWidth;
    if (m_bevelInner != TBevelCut::bvNone)
        w += m_bevelWidth;
    return w;
}

TRect TPanel::alignRect() const
{
    TRect r = clientRect().inflated(-frameWidth());
    // A frame wider than the panel gives a rectangle of zero size, not one with its edges crossed.
    return r.isEmpty() ? TRect { r.left, r.top, r.left, r.top } : r;
}

void TPanel::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(color());
    c.fillRect(r);
    drawBevel(c, r, m_bevelOuter, m_bevelWidth);
    r = r.inflated(-m_borderWidth);
    drawBevel(c, r, m_bevelInner, m_bevelWidth);
    std::string shown = text::stripAccelerator(caption());
    if (shown.empty())
        return;
    c.font() = font();
    c.brush().setStyle(TBrushStyle::bsClear);
    TPoint extent = c.textExtent(shown);
    int x = m_alignment == TAlignment::taLeftJustify ? r.left + 2
        : m_alignment == TAlignment::taRightJustify  ? r.right - 2 - extent.x
                                                     : (r.left + r.right - extent.x) / 2;
    c.textRect(r, x, (r.top + r.bottom - extent.y) / 2, shown);
}
