/*
 * Shows rows of cells under clickable column headings, with sorting, one selection and a vertical
 * scroll bar. All geometry derives from innerRect, rowHeight and whether the bar is needed, and
 * painting and hit testing both use it. Changes to rows, row height, font or size must pass
 * through updateScrollRange, or the bar would keep an old range. The ByUser methods and
 * headingClicked wrap the plain setters and fire the events, so changes made by code stay silent.
 */
#include "widgets/ListView.h"

#include "widgets/FontEngine.h"
#include "widgets/Frame3D.h"
#include "widgets/Keys.h"

#include <algorithm>
#include <numeric>

namespace {

// Room for the two one-pixel frames that paint draws.
constexpr int borderWidth = 2;
constexpr int cellPadding = 6;
constexpr int wheelRows = 3; // rows a notch of the wheel scrolls
constexpr TColor stripeColor = RGB(244, 246, 249);
// Selected row while another control has the focus.
constexpr TColor inactiveSelection = RGB(205, 225, 245);
constexpr TColor gridLineColor = RGB(218, 218, 218);

// cell returns a reference, so the text for a missing cell must be an object that outlives the
// call.
const std::string noText;

} // namespace

TListView::TListView(TComponent* owner)
    : TWinControl(owner)
{
    setBoundsQuiet(0, 0, 320, 200);
    setColor(clWindow);
    setTabStop(true);
    updateScrollRange();
}

void TListView::setColumns(const std::vector<TListColumn>& columns)
{
    m_columns = columns;
    // A sort column that no longer exists is dropped, which also removes its arrow; the rows keep
    // their present order.
    if (m_sortColumn >= int(m_columns.size()))
        m_sortColumn = -1;
    invalidate();
}

void TListView::setRows(std::vector<TListRow> rows)
{
    m_rows = std::move(rows);
    // Cleared before sorting, since sortRows carries the selection along and the old index means
    // nothing among the new rows.
    m_selected = -1;
    sortRows();
    m_scrollBar.setPosition(0);
    updateScrollRange();
    invalidate();
}

// An index outside the rows, negative ones included, throws std::out_of_range.
const TListRow& TListView::row(int index) const
{
    return m_rows.at(size_t(index));
}

// A row may hold fewer cells than there are columns; the missing ones read as empty text. The row
// index must still be valid.
const std::string& TListView::cell(int index, int column) const
{
    const TListRow& r = row(index);
    return column >= 0 && column < int(r.cells.size()) ? r.cells[size_t(column)] : noText;
}

void TListView::setItemIndex(int index)
{
    index = std::clamp(index, -1, rowCount() - 1);
    // Scrolls before comparing, so selecting the current row again brings it back into view;
    // sortBy relies on this. With 7 rows visible from row 0, index 9 makes row 3 the top one.
    if (index >= 0) {
        if (index < topRow())
            setTopRow(index);
        else if (index >= topRow() + visibleRowCount())
            setTopRow(index - visibleRowCount() + 1);
    }
    if (index == m_selected)
        return;
    m_selected = index;
    invalidate();
}

void TListView::setTopRow(int row)
{
    if (m_scrollBar.setPosition(row))
        invalidate();
}

// A set height wins; 0 means the height follows the font, measured at each call with 8 pixels
// added. The heading line has this height as well.
int TListView::rowHeight() const
{
    if (m_rowHeight > 0)
        return m_rowHeight;
    return FontEngine::instance().measure(font(), "Ag").height + 8;
}

void TListView::setRowHeight(int pixels)
{
    pixels = std::max(0, pixels);
    if (pixels == m_rowHeight)
        return;
    m_rowHeight = pixels;
    updateScrollRange();
    invalidate();
}

// Whole rows only, and at least 1 even in a table too low for one, so paging always moves.
int TListView::visibleRowCount() const
{
    return std::max(1, rowsRect().height() / rowHeight());
}

void TListView::setEmptyText(const std::string& text)
{
    if (text == m_emptyText)
        return;
    m_emptyText = text;
    invalidate();
}

void TListView::resized()
{
    updateScrollRange();
    TWinControl::resized();
}

// Without a fixed row height, a new font changes how many rows fit.
void TListView::fontChanged()
{
    updateScrollRange();
}

TRect TListView::innerRect() const
{
    return clientRect().inflated(-borderWidth);
}

TRect TListView::scrollBarRect() const
{
    if (!m_scrollBar.isNeeded())
        return {};
    TRect inner = innerRect();
    return Rect(inner.right - TVerticalScrollBar::defaultWidth, inner.top, inner.right, inner.bottom);
}

// The heading takes one row height off the top and the scroll bar, when needed, its width off the
// right.
TRect TListView::rowsRect() const
{
    TRect inner = innerRect();
    int right = m_scrollBar.isNeeded() ? inner.right - TVerticalScrollBar::defaultWidth : inner.right;
    return Rect(inner.left, inner.top + rowHeight(), right, inner.bottom);
}

void TListView::updateScrollRange()
{
    // Whether the bar is needed decides the width of the rows, not their number, so the rows
    // are counted on the full height first.
    TRect inner = innerRect();
    // The first row height subtracted is the heading's. A height of 200 leaves 196 inside the
    // border; with rows of 24, (196 - 24) / 24 gives a page of 7.
    int page = std::max(1, (inner.height() - rowHeight()) / rowHeight());
    // The range comes first because isNeeded, and through it scrollBarRect, answers from it.
    m_scrollBar.setRange(rowCount(), page);
    m_scrollBar.setBounds(m_scrollBar.isNeeded() ? scrollBarRect() : TRect {});
}

// With widths 100, 80 and 0 in rows 300 wide, column 1 gets 300 - 180 + 80 = 200 and column 2
// stays hidden. When the widths add up to more than the rows, the last shown column keeps its own
// width. The index must be a valid column.
int TListView::columnWidth(int column) const
{
    // The last column that has a width takes what is left; a column of no width stays hidden
    // wherever it stands, so a table can hide columns at its end too.
    int width = m_columns[size_t(column)].width;
    if (width <= 0)
        return 0;
    for (size_t i = size_t(column) + 1; i < m_columns.size(); ++i)
        if (m_columns[i].width > 0)
            return width;
    int used = 0;
    for (const TListColumn& c : m_columns)
        used += std::max(0, c.width);
    return std::max(width, rowsRect().width() - used + width);
}

// Adds up the widths of the columns before it, so the result may reach past the right edge of the
// rows; paintHeadings cuts it there.
TRect TListView::headingRect(int column) const
{
    if (column < 0 || column >= int(m_columns.size()))
        return {};
    TRect rows = rowsRect();
    int left = rows.left;
    for (int i = 0; i < column; ++i)
        left += columnWidth(i);
    return Rect(left, innerRect().top, left + columnWidth(column), rows.top);
}

int TListView::columnAt(int x) const
{
    for (int i = 0; i < int(m_columns.size()); ++i) {
        TRect h = headingRect(i);
        // The right edge is excluded, so a border between two columns belongs to the right one and
        // a hidden column, whose edges coincide, is never hit.
        if (x >= h.left && x < h.right)
            return i;
    }
    return -1;
}

// Empty for a row scrolled out of view and also for one only partly visible at the bottom, which
// rowAt does report.
TRect TListView::rowRect(int index) const
{
    int shown = index - topRow();
    if (index < 0 || index >= rowCount() || shown < 0 || shown >= visibleRowCount())
        return {};
    TRect rows = rowsRect();
    int top = rows.top + shown * rowHeight();
    return Rect(rows.left, top, rows.right, std::min(rows.bottom, top + rowHeight()));
}

int TListView::rowAt(int x, int y) const
{
    TRect rows = rowsRect();
    if (!rows.contains(x, y))
        return -1;
    int index = topRow() + (y - rows.top) / rowHeight();
    return index < rowCount() ? index : -1;
}

// Sort keys decide when both rows have one for the column. Otherwise the cell texts are compared
// character by character, which puts "10" before "9".
bool TListView::lessInColumn(int a, int b, int column) const
{
    const TListRow& ra = m_rows[size_t(a)];
    const TListRow& rb = m_rows[size_t(b)];
    size_t c = size_t(column);
    if (c < ra.sortKeys.size() && c < rb.sortKeys.size())
        return ra.sortKeys[c] < rb.sortKeys[c];
    return cell(a, column) < cell(b, column);
}

// Sorts a list of indices and then moves the rows into that order, so no row is copied while
// comparing. The selection follows its row: with row 2 selected and the order 2, 0, 1, it becomes
// 0.
void TListView::sortRows()
{
    if (m_sortColumn < 0 || m_rows.empty())
        return;
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    bool descending = m_sortOrder == TSortOrder::descending;
    // Descending swaps the operands instead of reversing the result, so equal rows keep their
    // order in both directions.
    std::stable_sort(order.begin(), order.end(),
        [&](int a, int b) { return descending ? lessInColumn(b, a, m_sortColumn) : lessInColumn(a, b, m_sortColumn); });
    std::vector<TListRow> sorted;
    sorted.reserve(m_rows.size());
    int selected = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == m_selected)
            selected = int(i);
        // Rows may be moved out only now, as the comparison above still reads them in place.
        sorted.push_back(std::move(m_rows[size_t(order[i])]));
    }
    m_rows = std::move(sorted);
    m_selected = selected;
}

void TListView::sortBy(int column, TSortOrder order)
{
    // Column -1 is accepted and means unsorted: the rows stay as they are and the arrow goes.
    if (column < -1 || column >= int(m_columns.size()))
        return;
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    sortRows();
    // The index is already current, so this only scrolls the selected row back into view after it
    // moved.
    if (m_selected >= 0)
        setItemIndex(m_selected);
    invalidate();
}

void TListView::headingClicked(int column)
{
    // A click on the column already sorted ascending turns it descending; any other click sorts
    // ascending, so repeated clicks alternate.
    bool reverse = column == m_sortColumn && m_sortOrder == TSortOrder::ascending;
    sortBy(column, reverse ? TSortOrder::descending : TSortOrder::ascending);
    if (onSort)
        onSort(this);
}

void TListView::selectByUser(int index)
{
    // Besides having nothing to select, an empty table would give clamp an upper bound of -1 below
    // its lower bound of 0, which is undefined.
    if (rowCount() == 0)
        return;
    int before = m_selected;
    setItemIndex(std::clamp(index, 0, rowCount() - 1));
    if (m_selected != before && onChange)
        onChange(this);
}

void TListView::scrollByUser(TVerticalScrollBar::Part part)
{
    // One row less than fits, so a row of the old view stays in sight.
    int page = std::max(1, visibleRowCount() - 1);
    switch (part) {
    case TVerticalScrollBar::Part::lineUp:
        setTopRow(topRow() - 1);
        break;
    case TVerticalScrollBar::Part::lineDown:
        setTopRow(topRow() + 1);
        break;
    case TVerticalScrollBar::Part::pageUp:
        setTopRow(topRow() - page);
        break;
    case TVerticalScrollBar::Part::pageDown:
        setTopRow(topRow() + page);
        break;
    default:
        break;
    }
}

void TListView::keyDown(uint16_t& key, TShiftState shift)
{
    TWinControl::keyDown(key, shift);
    int page = std::max(1, visibleRowCount() - 1);
    // With no selection, movement starts just above the first visible row: at top row 10 and a
    // page of 6, Down selects 10 and Page Down 15.
    int from = m_selected < 0 ? topRow() - 1 : m_selected;
    switch (key) {
    case vk::Up:
        selectByUser(m_selected < 0 ? topRow() : from - 1);
        break;
    case vk::Down:
        selectByUser(from + 1);
        break;
    case vk::Prior:
        selectByUser(std::max(0, from) - page);
        break;
    case vk::Next:
        selectByUser(from + page);
        break;
    case vk::Home:
        selectByUser(0);
        break;
    case vk::End:
        selectByUser(rowCount() - 1);
        break;
    case vk::Return:
        // Return stays unconsumed when there is nothing to activate, so the key keeps its value
        // for the caller.
        if (m_selected < 0 || !onActivate)
            return;
        onActivate(this);
        break;
    default:
        return;
    }
    key = 0;
}

void TListView::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    setFocus();
    TWinControl::mouseDown(button, shift, x, y);
    // Cleared at every press, so a double click that did not land on a row finds none to activate.
    m_pressedRow = -1;
    if (button != TMouseButton::mbLeft)
        return;
    // The bar is tested before the heading because it starts at the inner top edge, beside the
    // heading line.
    TVerticalScrollBar::Part part = m_scrollBar.partAt(x, y);
    if (part == TVerticalScrollBar::Part::thumb) {
        m_dragging = true;
        // Remembers where the thumb was gripped so it does not jump: gripped at 60 with its top at
        // 50, the offset is 10, and moving to 90 asks for a top of 80.
        m_dragOffset = y - m_scrollBar.thumbRect().top;
    } else if (part != TVerticalScrollBar::Part::none) {
        scrollByUser(part);
    } else if (y < rowsRect().top) {
        // The second press of a double click is ignored here, or it would reverse the sorting the
        // first one just made.
        if (int column = columnAt(x); column >= 0 && !(shift & ssDouble))
            headingClicked(column);
    } else if (int index = rowAt(x, y); index >= 0) {
        m_pressedRow = index;
        selectByUser(index);
    }
}

void TListView::mouseMove(TShiftState shift, int x, int y)
{
    TWinControl::mouseMove(shift, x, y);
    // setPosition reports whether the position changed, so small moves within the same row cause
    // no repaint.
    if (m_dragging && m_scrollBar.setPosition(m_scrollBar.positionForThumbTop(y - m_dragOffset)))
        invalidate();
}

void TListView::mouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // Releasing whichever button ends the drag.
    m_dragging = false;
    TWinControl::mouseUp(button, shift, x, y);
}

bool TListView::mouseWheel(TShiftState shift, int notches, int x, int y)
{
    // A wheel event the base class has handled does not scroll the rows as well.
    if (TWinControl::mouseWheel(shift, notches, x, y))
        return true;
    setTopRow(topRow() - notches * wheelRows);
    return true;
}

void TListView::dblClick()
{
    TWinControl::dblClick();
    // Activates only if the pressed row is still selected; an onChange handler may have moved or
    // cleared the selection since the press.
    if (m_pressedRow >= 0 && m_pressedRow == m_selected && onActivate)
        onActivate(this);
}

void TListView::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(color());
    c.fillRect(r);
    frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
    c.font() = font();
    paintHeadings(c);
    paintRows(c);
    if (m_scrollBar.isNeeded())
        m_scrollBar.paint(c);
}

void TListView::paintCell(TCanvas& c, const TRect& r, int column, const std::string& text) const
{
    // Cells of columns that run past the rows are cut at their edge, off the scroll bar.
    TRect inside = Rect(r.left + cellPadding, r.top, r.right - cellPadding, r.bottom);
    TRect limit = rowsRect();
    inside.right = std::min(inside.right, limit.right);
    int w = c.textWidth(text);
    int x = inside.left;
    switch (m_columns[size_t(column)].alignment) {
    case TAlignment::taRightJustify:
        x = inside.right - w;
        break;
    case TAlignment::taCenter:
        x = inside.left + (inside.width() - w) / 2;
        break;
    default:
        break;
    }
    int y = r.top + (r.height() - c.textHeight("Ag")) / 2;
    c.brush().setStyle(TBrushStyle::bsClear);
    if (inside.right > inside.left)
        c.textRect(inside, std::max(inside.left, x), y, text);
}

void TListView::paintHeadings(TCanvas& c) const
{
    TRect inner = innerRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(clBtnFace);
    c.fillRect(Rect(inner.left, inner.top, rowsRect().right, rowsRect().top));
    c.font().setBold(true);
    for (int i = 0; i < int(m_columns.size()); ++i) {
        TRect h = headingRect(i);
        h.right = std::min(h.right, rowsRect().right);
        if (h.isEmpty())
            continue; // a column of no width, or one past the right edge
        // The bevel works on a copy, so the caption and arrow are placed from the full heading.
        TRect bevel = h;
        frame3D(c, bevel, clBtnHighlight, clBtnShadow, 1);
        // With the padding, the caption ends 20 pixels before the right edge, clear of the arrow,
        // which covers 15 to 8 pixels before it.
        int arrowSpace = i == m_sortColumn ? 14 : 0;
        paintCell(c, Rect(h.left, h.top, h.right - arrowSpace, h.bottom), i, m_columns[size_t(i)].caption);
        if (i != m_sortColumn)
            continue;
        // The sort order as a small triangle: pointing up ascending, down descending.
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.brush().setColor(clGrayText);
        int cx = h.right - 12, cy = (h.top + h.bottom) / 2;
        bool up = m_sortOrder == TSortOrder::ascending;
        // Four lines of 1, 3, 5 and 7 pixels form the triangle; going down from cy - 2 they point
        // up, going up from cy + 1 they point down.
        for (int row = 0; row < 4; ++row) {
            int y = up ? cy - 2 + row : cy + 1 - row;
            c.fillRect(Rect(cx - row, y, cx + row + 1, y + 1));
        }
    }
    c.font().setBold(false);
}

void TListView::paintRows(TCanvas& c) const
{
    TRect rows = rowsRect();
    if (m_rows.empty()) {
        c.font().setColor(clGrayText);
        int w = c.textWidth(m_emptyText);
        c.brush().setStyle(TBrushStyle::bsClear);
        c.textRect(rows, rows.left + (rows.width() - w) / 2, rows.top + rowHeight() / 2, m_emptyText);
        return;
    }
    // One row beyond the whole ones fills the strip at the bottom: 172 pixels hold seven rows of
    // 24 and 4 pixels of an eighth. When the rows fit exactly, that line is empty and ends the
    // loop.
    int last = std::min(rowCount(), topRow() + visibleRowCount() + 1);
    for (int index = topRow(); index < last; ++index) {
        int top = rows.top + (index - topRow()) * rowHeight();
        TRect line = Rect(rows.left, top, rows.right, std::min(rows.bottom, top + rowHeight()));
        if (line.isEmpty())
            break;
        bool selected = index == m_selected;
        // Set anew for each row because paintCell leaves the brush clear.
        c.brush().setStyle(TBrushStyle::bsSolid);
        // Stripes go by row index, not by place on screen, so a row keeps its shade while
        // scrolling.
        c.brush().setColor(selected ? (focused() ? clHighlight : inactiveSelection)
                : index % 2         ? stripeColor
                                    : color());
        c.fillRect(line);
        c.brush().setColor(gridLineColor);
        c.fillRect(Rect(line.left, line.bottom - 1, line.right, line.bottom));
        // Also set for each row, since a selected row before it may have left the highlight
        // colour.
        c.font().setColor(selected && focused() ? clHighlightText : font().color());
        int left = line.left;
        for (int column = 0; column < int(m_columns.size()); ++column) {
            int w = columnWidth(column);
            paintCell(c, Rect(left, line.top, left + w, line.bottom), column, cell(index, column));
            left += w;
        }
        if (selected && focused())
            focusRect(c, line);
    }
}
