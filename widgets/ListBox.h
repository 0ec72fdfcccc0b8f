#pragma once

#include "widgets/WinControl.h"

#include <cstdint>
#include <string>
#include <vector>

// A list of rows to pick one from. A row's text may hold columns separated by "\t", drawn at
// the column widths given (the last column takes the rest of the row). A click selects the row
// under the mouse; a second press on the same row within half a second is a double click
// (onDblClick), whatever the backend reports. Up, Down, Home, End, Page Up and Page Down move
// the selection and scroll it into view. With more rows than fit, a scroll bar at the right
// pages the list when clicked above or below its thumb.
//
// onChange fires when the user selects a different row, not when code sets itemIndex.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);

    const std::vector<std::string>& items() const { return m_items; }
    // Replaces the rows; the selection stays at its index while that row exists, else none.
    void setItems(const std::vector<std::string>& items);
    void addItem(const std::string& item);
    void clear() { setItems({}); }
    int count() const { return int(m_items.size()); }

    int itemIndex() const { return m_itemIndex; } // -1: no row selected
    void setItemIndex(int index);                 // clamped to -1..count-1, scrolled into view
    int topIndex() const { return m_topIndex; }   // the first row shown
    void setTopIndex(int index);                  // clamped so that the last page stays full
    void scrollBy(int rows);                      // positive scrolls down

    int itemHeight() const { return m_itemHeight; } // pixels, 16 by default
    void setItemHeight(int height);                 // at least 1
    const std::vector<int>& columnWidths() const { return m_columnWidths; }
    void setColumnWidths(const std::vector<int>& widths); // pixels of every column but the last

    int visibleRows() const;         // whole rows that fit
    int itemAt(int x, int y) const;  // the row at a client point, or -1
    TRect itemRect(int index) const; // in client coordinates
    bool hasScrollBar() const { return count() > visibleRows(); }
    TRect scrollBarRect() const; // empty without a scroll bar

    TNotifyEvent onChange;

    void keyDown(uint16_t& key, TShiftState shift) override;
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    bool mouseWheel(TShiftState shift, int notches, int x, int y) override; // three rows a notch
    // The list tells double clicks by the press timing itself, so the backend's mark of the
    // second press does not fire onDblClick a second time.
    void dblClick() override { }
    void paint() override;

private:
    static constexpr int kScrollBarWidth = 16;
    static constexpr int64_t kDoubleClickMs = 500;

    void select(int index);
    void scrollIntoView(int index);
    void clickScrollBar(int y);
    TRect rowsRect() const;
    void paintRow(TCanvas& c, int index, const TRect& r) const;
    void paintScrollBar(TCanvas& c) const;

    std::vector<std::string> m_items;
    int m_itemIndex = -1;
    int m_topIndex = 0;
    int m_itemHeight = 16;
    std::vector<int> m_columnWidths;
    int m_lastPressRow = -1;
    int64_t m_lastPressAt = 0;
};
