#pragma once

#include "widgets/Canvas.h"

// A vertical scroll bar that a control draws inside its own client area (it is not a control
// of its own): two arrow buttons, the track and a thumb whose length shows the visible share.
// Positions count lines (rows): 0 to total - page.
class TVerticalScrollBar {
public:
    enum class Part { none, lineUp, pageUp, thumb, pageDown, lineDown };

    static constexpr int defaultWidth = 17; // pixels

    const TRect& bounds() const { return m_bounds; }
    void setBounds(const TRect& r) { m_bounds = r; }
    // total lines, of which page are visible at once; the position is clamped to the new range.
    void setRange(int total, int page);
    int position() const { return m_position; }
    bool setPosition(int position); // clamped; false when nothing changed
    int maxPosition() const { return m_total > m_page ? m_total - m_page : 0; }
    int page() const { return m_page; }
    bool isNeeded() const { return m_total > m_page; }

    TRect thumbRect() const;
    Part partAt(int x, int y) const;
    // The position that puts the thumb's top edge at y (dragging).
    int positionForThumbTop(int y) const;

    void paint(TCanvas& canvas) const;

private:
    int arrowHeight() const;
    TRect trackRect() const;
    void paintArrow(TCanvas& canvas, const TRect& button, bool up) const;

    TRect m_bounds;
    int m_total = 0;
    int m_page = 0;
    int m_position = 0;
};
