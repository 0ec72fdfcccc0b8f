#include "widgets/ScrollBar.h"

#include "widgets/Frame3D.h"

#include <algorithm>

namespace {

constexpr int minimumThumb = 12; // pixels, so that a long list still has a thumb to grab

} // namespace

void TVerticalScrollBar::setRange(int total, int page)
{
    m_total = std::max(0, total);
    m_page = std::max(1, page);
    m_position = std::clamp(m_position, 0, maxPosition());
}

bool TVerticalScrollBar::setPosition(int position)
{
    position = std::clamp(position, 0, maxPosition());
    if (position == m_position)
        return false;
    m_position = position;
    return true;
}

int TVerticalScrollBar::arrowHeight() const
{
    return std::min(m_bounds.width(), m_bounds.height() / 2);
}

TRect TVerticalScrollBar::trackRect() const
{
    int a = arrowHeight();
    return Rect(m_bounds.left, m_bounds.top + a, m_bounds.right, m_bounds.bottom - a);
}

TRect TVerticalScrollBar::thumbRect() const
{
    TRect track = trackRect();
    if (!isNeeded() || track.height() <= 0)
        return {};
    int length = std::max(minimumThumb, int(int64_t(track.height()) * m_page / m_total));
    length = std::min(length, track.height());
    int travel = track.height() - length;
    int top = track.top + int(int64_t(travel) * m_position / std::max(1, maxPosition()));
    return Rect(track.left, top, track.right, top + length);
}

TVerticalScrollBar::Part TVerticalScrollBar::partAt(int x, int y) const
{
    if (!m_bounds.contains(x, y))
        return Part::none;
    TRect track = trackRect();
    if (y < track.top)
        return Part::lineUp;
    if (y >= track.bottom)
        return Part::lineDown;
    TRect thumb = thumbRect();
    if (thumb.isEmpty())
        return Part::none;
    if (y < thumb.top)
        return Part::pageUp;
    return y < thumb.bottom ? Part::thumb : Part::pageDown;
}

int TVerticalScrollBar::positionForThumbTop(int y) const
{
    TRect track = trackRect();
    int travel = track.height() - thumbRect().height();
    if (travel <= 0)
        return 0;
    int offset = std::clamp(y - track.top, 0, travel);
    // Rounded, so that the thumb follows the pointer to the nearest line.
    return int((int64_t(offset) * maxPosition() + travel / 2) / travel);
}

void TVerticalScrollBar::paintArrow(TCanvas& c, const TRect& button, bool up) const
{
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(clBtnFace);
    c.fillRect(button);
    TRect bevel = button;
    frame3D(c, bevel, clBtnHighlight, clBtnShadow, 1);
    c.brush().setColor(isNeeded() ? clBlack : clGrayText);
    int cx = (button.left + button.right) / 2, cy = (button.top + button.bottom) / 2;
    for (int row = 0; row < 4; ++row) {
        int y = up ? cy - 2 + row : cy + 1 - row;
        c.fillRect(Rect(cx - row, y, cx + row + 1, y + 1));
    }
}

void TVerticalScrollBar::paint(TCanvas& c) const
{
    if (m_bounds.isEmpty())
        return;
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(RGB(230, 230, 230));
    c.fillRect(trackRect());
    int a = arrowHeight();
    paintArrow(c, Rect(m_bounds.left, m_bounds.top, m_bounds.right, m_bounds.top + a), true);
    paintArrow(c, Rect(m_bounds.left, m_bounds.bottom - a, m_bounds.right, m_bounds.bottom), false);
    TRect thumb = thumbRect();
    if (thumb.isEmpty())
        return;
    c.brush().setColor(RGB(192, 192, 192));
    c.fillRect(thumb);
    frame3D(c, thumb, clBtnHighlight, clBtnShadow, 1);
}
