#pragma once

#include "widgets/ScrollBar.h"
#include "widgets/WinControl.h"

#include <cstdint>
#include <string>
#include <vector>

// One column of a list view: its heading, width and the alignment of its cells.
struct TListColumn {
    std::string caption; // Windows-1250
    int width = 80;      // pixels, 0 hides the column; the last shown column also takes what is left
    TAlignment alignment = TAlignment::taLeftJustify;
};

// One row: a text per column and, for columns that sort by number, the number.
struct TListRow {
    std::vector<std::string> cells; // Windows-1250, one per column (missing ones are empty)
    std::vector<double> sortKeys;   // a column with a key here sorts by it, the others by text
    int64_t tag = 0;                // the caller's id of what the row shows
};

enum class TSortOrder { ascending, descending };

// A table of rows under column headings that scrolls: the wheel (three rows a notch), the
// scroll bar (arrows, track, dragging the thumb) and the keys Up, Down, PgUp, PgDn, Home and
// End move through it. A click on a heading sorts by that column (a second click reverses
// the order); the selected row stays selected. Enter or a double click on a row activates it.
// Only the rows in view are painted, so a list of thousands of rows draws as fast as a short
// one.
class TListView : public TWinControl {
public:
    explicit TListView(TComponent* owner);

    const std::vector<TListColumn>& columns() const { return m_columns; }
    void setColumns(const std::vector<TListColumn>& columns);
    // New rows, sorted by the current sort column; the selection and the scroll go to the top.
    void setRows(std::vector<TListRow> rows);
    int rowCount() const { return int(m_rows.size()); }
    const TListRow& row(int index) const; // in the order shown
    const std::string& cell(int index, int column) const;

    int itemIndex() const { return m_selected; } // the selected row in the order shown, -1 none
    void setItemIndex(int index);                // clamped to -1..rowCount()-1; brought into view
    int topRow() const { return m_scrollBar.position(); }
    void setTopRow(int row);       // clamped so that the last page ends at the last row
    int visibleRowCount() const;   // rows that fit whole below the headings
    int rowHeight() const;         // pixels; from the font unless set
    void setRowHeight(int pixels); // 0 goes back to the font's

    int sortColumn() const { return m_sortColumn; } // -1 while the rows keep their given order
    TSortOrder sortOrder() const { return m_sortOrder; }
    void sortBy(int column, TSortOrder order);

    const std::string& emptyText() const { return m_emptyText; }
    void setEmptyText(const std::string& text); // shown when there are no rows

    // Where things are, in client coordinates: a heading, a row (empty when out of view),
    // the scroll bar (empty when every row fits).
    TRect headingRect(int column) const;
    TRect rowRect(int index) const;
    TRect scrollBarRect() const;
    int rowAt(int x, int y) const; // -1 outside the rows

    TNotifyEvent onChange;   // the user selected another row
    TNotifyEvent onActivate; // Enter or a double click on the selected row
    TNotifyEvent onSort;     // the user sorted by a heading

    void keyDown(uint16_t& key, TShiftState shift) override;
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void mouseMove(TShiftState shift, int x, int y) override;
    void mouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool mouseWheel(TShiftState shift, int notches, int x, int y) override;
    void dblClick() override;
    void paint() override;

protected:
    void resized() override;
    void fontChanged() override;

private:
    TRect innerRect() const; // inside the border
    TRect rowsRect() const;  // below the headings, left of the scroll bar
    int columnWidth(int column) const;
    void updateScrollRange();
    void sortRows();
    bool lessInColumn(int a, int b, int column) const;
    void selectByUser(int index);
    void scrollByUser(TVerticalScrollBar::Part part);
    void headingClicked(int column);
    int columnAt(int x) const;

    void paintHeadings(TCanvas& c) const;
    void paintRows(TCanvas& c) const;
    void paintCell(TCanvas& c, const TRect& r, int column, const std::string& text) const;

    std::vector<TListColumn> m_columns;
    std::vector<TListRow> m_rows; // in the order shown
    std::string m_emptyText;
    int m_selected = -1;
    int m_rowHeight = 0;
    int m_sortColumn = -1;
    TSortOrder m_sortOrder = TSortOrder::ascending;
    TVerticalScrollBar m_scrollBar;
    bool m_dragging = false;
    int m_dragOffset = 0; // from the pointer to the thumb's top while dragging
    int m_pressedRow = -1;
};
