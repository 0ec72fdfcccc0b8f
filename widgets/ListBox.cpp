/*
 * Keeps a list of text rows with one selection and a first visible row, and draws the part that
 * fits. User input goes through select, which calls setItemIndex and then reports a change; code
 * that calls setItemIndex directly stays silent. Scrolling of every kind ends in setTopIndex,
 * which clamps and repaints. Painting and hit testing share rowsRect and m_topIndex, so a point
 * maps to the row drawn there.
 */
#include "widgets/ListBox.h"

#include "widgets/Backend.h"
#include "widgets/Frame3D.h"
#include "widgets/Keys.h"

#include <algorithm>

namespace {

constexpr int kBorder = 2;
constexpr int kTextIndent = 4;

} // namespace

TListBox::TListBox(TComponent* owner)
    : TWinControl(owner)
{
    setBoundsQuiet(0, 0, 121, 97);
    setColor(clWindow);
    setTabStop(true);
}

void TListBox::setItems(const std::vector<std::string>& items)
{
    m_items = items;
    if (m_itemIndex >= count())
        m_itemIndex = -1;
    // Fewer rows can leave the old top index past the last full page, so it is clamped again
    // against the new count.
    setTopIndex(m_topIndex);
    invalidate();
}

void TListBox::addItem(const std::string& item)
{
    m_items.push_back(item);
    invalidate();
}

void TListBox::setItemIndex(int index)
{
    index = std::clamp(index, -1, count() - 1);
    // Scrolling comes before the equality test, so setting the index already selected still brings
    // its row back into view.
    scrollIntoView(index);
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    invalidate();
}

void TListBox::setTopIndex(int index)
{
    // With 20 rows and 5 visible, the top index stays within 0 to 15; when all rows fit, it is 0.
    index = std::clamp(index, 0, std::max(0, count() - visibleRows()));
    if (index == m_topIndex)
        return;
    m_topIndex = index;
    invalidate();
}

void TListBox::scrollBy(int rows)
{
    setTopIndex(m_topIndex + rows);
}

void TListBox::setItemHeight(int height)
{
    // visibleRows and itemAt divide by the item height, so it must not reach 0.
    height = std::max(1, height);
    if (height == m_itemHeight)
        return;
    m_itemHeight = height;
    setTopIndex(m_topIndex);
    invalidate();
}

void TListBox::setColumnWidths(const std::vector<int>& widths)
{
    m_columnWidths = widths;
    invalidate();
}

TRect TListBox::rowsRect() const
{
    TRect r = clientRect().inflated(-kBorder);
    if (hasScrollBar())
        r.right -= kScrollBarWidth;
    return r;
}

// Depends on the height alone, not on rowsRect, because rowsRect asks hasScrollBar, which asks
// this method. A height of 97 leaves 93 inside the borders, which is 5 whole rows of 16. A list
// too low for one row still counts 1.
int TListBox::visibleRows() const
{
    return std::max(1, (height() - 2 * kBorder) / m_itemHeight);
}

TRect TListBox::itemRect(int index) const
{
    TRect rows = rowsRect();
    int top = rows.top + (index - m_topIndex) * m_itemHeight;
    return Rect(rows.left, top, rows.right, top + m_itemHeight);
}

// A row cut off at the bottom edge can be hit too; the space below the last row gives -1.
int TListBox::itemAt(int x, int y) const
{
    TRect rows = rowsRect();
    if (!rows.contains(x, y))
        return -1;
    int index = m_topIndex + (y - rows.top) / m_itemHeight;
    return index < count() ? index : -1;
}

TRect TListBox::scrollBarRect() const
{
    if (!hasScrollBar())
        return {};
    TRect inner = clientRect().inflated(-kBorder);
    return Rect(inner.right - kScrollBarWidth, inner.top, inner.right, inner.bottom);
}

void TListBox::scrollIntoView(int index)
{
    if (index < 0)
        return;
    if (index < m_topIndex)
        setTopIndex(index);
    else if (index >= m_topIndex + visibleRows())
        setTopIndex(index - visibleRows() + 1);
}

// Compares the index after clamping, so Down on the last row fires nothing. The handler runs when
// the selection and the scroll position are already updated.
void TListBox::select(int index)
{
    int before = m_itemIndex;
    setItemIndex(index);
    if (m_itemIndex != before && onChange)
        onChange(this);
}

void TListBox::keyDown(uint16_t& key, TShiftState shift)
{
    TWinControl::keyDown(key, shift);
    if (count() == 0)
        return;
    // A page is one row less than fits, so one row of the old view remains: with 5 visible, Page
    // Down moves from row 3 to row 7.
    const int page = std::max(1, visibleRows() - 1);
    // With no selection this is -1, so Down and Up both select row 0.
    const int current = m_itemIndex;
    switch (key) {
    case vk::Up:
        select(std::max(0, current - 1));
        break;
    case vk::Down:
        select(current + 1);
        break;
    case vk::Home:
        select(0);
        break;
    case vk::End:
        select(count() - 1);
        break;
    case vk::Prior:
        select(std::max(0, current - page));
        break;
    case vk::Next:
        select(current + page);
        break;
    default:
        return;
    }
    // Zero marks the key as used; keys not handled above, and every key in an empty list, keep
    // their value.
    key = 0;
}

// Runs only when the bar is shown, so count() is not 0. In a bar 93 high from y 2, top row 10 of
// 20 puts the thumb at 48: a press at 30 pages up, one at 48 or lower pages down.
void TListBox::clickScrollBar(int y)
{
    TRect bar = scrollBarRect();
    int thumbTop = bar.top + bar.height() * m_topIndex / count();
    scrollBy(y < thumbTop ? -visibleRows() : visibleRows());
}

void TListBox::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    setFocus();
    TWinControl::mouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft)
        return;
    if (scrollBarRect().contains(x, y)) {
        clickScrollBar(y);
        return;
    }
    int row = itemAt(x, y);
    if (row < 0)
        return;
    const int64_t now = backend().ticks();
    const bool isDouble = row == m_lastPressRow && now - m_lastPressAt <= kDoubleClickMs;
    // A completed double click forgets its row, so a quick third press starts a new pair. Presses
    // on one row at 1000, 1400 and 1700 ms give one double click, not two.
    m_lastPressRow = isDouble ? -1 : row;
    m_lastPressAt = now;
    // The row is selected first, so an onDblClick handler finds it in itemIndex.
    select(row);
    if (isDouble && onDblClick)
        onDblClick(this);
}

bool TListBox::mouseWheel(TShiftState shift, int notches, int x, int y)
{
    if (TWinControl::mouseWheel(shift, notches, x, y))
        return true;
    scrollBy(-3 * notches);
    return true;
}

void TListBox::paintRow(TCanvas& c, int index, const TRect& r) const
{
    const bool isSelected = index == m_itemIndex;
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(isSelected ? (focused() ? clHighlight : clBtnFace) : color());
    c.fillRect(r);
    c.font() = font();
    if (!isEnabledInTree())
        c.font().setColor(clGrayText);
    else if (isSelected && focused())
        c.font().setColor(clHighlightText);
    c.brush().setStyle(TBrushStyle::bsClear);
    const std::string& text = m_items[size_t(index)];
    const int ty = r.top + (r.height() - c.textHeight("0")) / 2;
    int x = r.left;
    size_t start = 0;
    // The test admits start == size(), so text ending in a tab still gets its last, empty cell.
    // With one width of 50 and a row from x 2, "a\tb" puts a in 2 to 52 and b from 52 to the right
    // edge.
    for (size_t column = 0; start <= text.size(); ++column) {
        size_t tab = text.find('\t', start);
        size_t end = tab == std::string::npos ? text.size() : tab;
        int width = column < m_columnWidths.size() ? m_columnWidths[column] : r.right - x;
        TRect cell = Rect(x, r.top, std::min(x + width, r.right), r.bottom);
        c.textRect(cell, x + kTextIndent, ty, std::string_view(text).substr(start, end - start));
        if (tab == std::string::npos)
            break;
        x += width;
        start = tab + 1;
    }
    if (isSelected && focused())
        focusRect(c, r);
}

void TListBox::paintScrollBar(TCanvas& c) const
{
    TRect bar = scrollBarRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(cl3DLight);
    c.fillRect(bar);
    // The same formula as in clickScrollBar, so a press is judged against the thumb as drawn. The
    // thumb's height is the visible share of the rows, but at least 8 pixels.
    const int top = bar.top + bar.height() * m_topIndex / count();
    const int bottom = bar.top + bar.height() * std::min(count(), m_topIndex + visibleRows()) / count();
    TRect thumb = Rect(bar.left, top, bar.right, std::max(bottom, top + 8));
    c.brush().setColor(clBtnFace);
    c.fillRect(thumb);
    frame3D(c, thumb, clBtnHighlight, cl3DDkShadow, 1);
}

void TListBox::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(isEnabledInTree() ? color() : clBtnFace);
    c.fillRect(r);
    frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
    // One row more than fits whole is painted to fill the strip left at the bottom; the
    // intersection below keeps it off the frame and the scroll bar.
    const int last = std::min(count(), m_topIndex + visibleRows() + 1);
    for (int index = m_topIndex; index < last; ++index)
        paintRow(c, index, itemRect(index).intersected(rowsRect()));
    if (hasScrollBar())
        paintScrollBar(c);
}
