/*
 * Keeps a list of items with one selected, and an open list that the form holds as its dropped
 * combo. Choices by key or mouse go through pick(), which fires onChange, while code uses
 * setItemIndex(), which does not. Opening sets the state here and then registers with the form;
 * closing asks the form to let go, and the form calls closeUp(), which resets the state.
 * listRect() and itemHeight() give the geometry that both paintList() and listClicked() rely on,
 * so what is drawn and what is hit agree.
 */
#include "widgets/ComboBox.h"

#include "widgets/FontEngine.h"
#include "widgets/Form.h"
#include "widgets/Frame3D.h"
#include "widgets/Keys.h"

#include <algorithm>

TComboBox::TComboBox(TComponent* owner)
    : TWinControl(owner)
{
    setBoundsQuiet(0, 0, 145, 21);
    setColor(clWindow);
    setTabStop(true);
}

TComboBox::~TComboBox()
{
    // The form holds a plain pointer to the combo whose list is open, so it must be cleared before
    // this object goes.
    if (TForm* form = parentForm(); form && form->droppedCombo() == this)
        form->setDroppedCombo(nullptr);
}

void TComboBox::setItems(const std::vector<std::string>& items)
{
    m_items = items;
    // The index is kept by position, not by text: index 2 survives a new list of three items, even
    // if that item differs, but becomes -1 with a list of two.
    if (m_itemIndex >= int(m_items.size()))
        m_itemIndex = -1;
    setText(m_itemIndex >= 0 ? m_items[size_t(m_itemIndex)] : std::string());
    invalidate();
}

void TComboBox::addItem(const std::string& item)
{
    m_items.push_back(item);
    invalidate();
}

void TComboBox::clear()
{
    setItems({});
}

void TComboBox::setItemIndex(int index)
{
    if (index < -1 || index >= int(m_items.size()))
        index = -1;
    m_itemIndex = index;
    setText(index >= 0 ? m_items[size_t(index)] : std::string());
    invalidate();
}

void TComboBox::pick(int index)
{
    if (index < 0 || index >= int(m_items.size()) || index == m_itemIndex)
        return;
    // The new index is stored before onChange runs, so a handler already reads the new item.
    setItemIndex(index);
    if (onChange)
        onChange(this);
}

int TComboBox::itemHeight() const
{
    // Measuring a fixed "0" makes the height depend on the font alone, so rows are equally high
    // whatever their text.
    return FontEngine::instance().measure(font(), "0").height + 2;
}

void TComboBox::setDroppedDown(bool open)
{
    TForm* form = parentForm();
    if (open == m_droppedDown || !form)
        return;
    if (!open) {
        // m_droppedDown is still true here; closeUp() clears it and fires onCloseUp.
        form->setDroppedCombo(nullptr);
        return;
    }
    m_droppedDown = true;
    m_highlighted = m_itemIndex;
    int visible = std::min(int(m_items.size()), m_dropDownCount);
    // Scrolls so that the selected item is on the last visible row, within the list's ends. With
    // 20 items and 8 rows, index 10 gives 3 (rows 3 to 10), while index 5 or -1 gives 0.
    m_firstVisible = std::clamp(m_itemIndex - visible + 1, 0, std::max(0, int(m_items.size()) - visible));
    form->setDroppedCombo(this);
    if (onDropDown)
        onDropDown(this);
}

void TComboBox::closeUp()
{
    if (!m_droppedDown)
        return;
    m_droppedDown = false;
    invalidate();
    if (onCloseUp)
        onCloseUp(this);
}

TRect TComboBox::listRect() const
{
    TPoint origin = clientToForm({ 0, 0 });
    // An empty list still gets one row, so the open box has a height.
    int rows = std::max(1, std::min(int(m_items.size()), m_dropDownCount));
    int h = rows * itemHeight() + 2;
    TForm* form = parentForm();
    int below = origin.y + height();
    // The list goes above the box only if it would pass the form's bottom and fits whole above;
    // otherwise it stays below.
    if (form && below + h > form->height() && origin.y - h >= 0)
        return Bounds(origin.x, origin.y - h, width(), h);
    return Bounds(origin.x, below, width(), h);
}

void TComboBox::setHighlighted(int index)
{
    if (m_items.empty())
        return;
    m_highlighted = std::clamp(index, 0, int(m_items.size()) - 1);
    int visible = std::min(int(m_items.size()), m_dropDownCount);
    if (m_highlighted < m_firstVisible)
        m_firstVisible = m_highlighted;
    if (m_highlighted >= m_firstVisible + visible)
        m_firstVisible = m_highlighted - visible + 1;
    invalidate();
}

void TComboBox::listClicked(TPoint p)
{
    TRect r = listRect();
    // The 1 taken off is the top border. With rows 15 pixels high, a click 31 pixels below r.top
    // gives 30 / 15 = 2, the third visible row.
    int index = r.contains(p.x, p.y) ? m_firstVisible + (p.y - r.top - 1) / itemHeight() : -1;
    setDroppedDown(false);
    if (index >= 0 && index < int(m_items.size()))
        pick(index);
}

void TComboBox::keyDown(uint16_t& key, TShiftState shift)
{
    TWinControl::keyDown(key, shift);
    bool open = m_droppedDown;
    // vk::F1 + 3 is F4. Alt+Down has to be tested before the plain arrows, or it would move the
    // selection instead.
    if ((key == vk::Down && (shift & ssAlt)) || key == vk::F1 + 3) {
        setDroppedDown(!open);
    } else if (key == vk::Up || key == vk::Down) {
        int step = key == vk::Up ? -1 : 1;
        // With nothing highlighted the step starts from the selected item; setHighlighted() clamps
        // the result, so the ends do not wrap round.
        if (open)
            setHighlighted((m_highlighted < 0 ? m_itemIndex : m_highlighted) + step);
        else
            pick(std::clamp(m_itemIndex + step, 0, int(m_items.size()) - 1));
    } else if (open && key == vk::Return) {
        // If nothing was highlighted this is -1, which pick() ignores, so Enter then just closes
        // the list.
        int chosen = m_highlighted;
        setDroppedDown(false);
        pick(chosen);
    } else if (open && key == vk::Escape) {
        setDroppedDown(false);
    } else {
        return;
    }
    // Zero marks the key as used; the keys not handled above return earlier and keep their value.
    key = 0;
}

void TComboBox::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    setFocus();
    TWinControl::mouseDown(button, shift, x, y);
    if (button == TMouseButton::mbLeft)
        setDroppedDown(!m_droppedDown);
}

void TComboBox::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(isEnabledInTree() ? color() : clBtnFace);
    c.fillRect(r);
    frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
    int buttonWidth = 17;
    TRect arrow = Rect(r.right - buttonWidth, r.top, r.right, r.bottom);
    c.brush().setColor(clBtnFace);
    c.fillRect(arrow);
    TRect bevel = arrow;
    frame3D(c, bevel, clBtnHighlight, cl3DDkShadow, 1);
    c.brush().setColor(clBlack);
    int cx = (arrow.left + arrow.right) / 2, cy = (arrow.top + arrow.bottom) / 2 - 1;
    // Four rows, 7, 5, 3 and 1 pixels wide, form an arrow pointing down around cx.
    for (int row = 0; row < 4; ++row)
        c.fillRect(Rect(cx - 3 + row, cy + row, cx + 4 - row, cy + row + 1));
    c.font() = font();
    if (!isEnabledInTree())
        c.font().setColor(clGrayText);
    TRect textArea = Rect(r.left, r.top, arrow.left, r.bottom);
    int ty = (height() - c.textHeight("0")) / 2;
    if (focused() && !m_droppedDown) {
        c.brush().setColor(clHighlight);
        c.fillRect(textArea.inflated(-1));
        c.font().setColor(clHighlightText);
    }
    c.brush().setStyle(TBrushStyle::bsClear);
    c.textRect(textArea, textArea.left + 2, ty, text());
}

void TComboBox::paintList(TCanvas& c) const
{
    TRect r = listRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(clBlack);
    c.fillRect(r);
    c.brush().setColor(clWindow);
    // The black left around this fill is the one-pixel border that listRect() allows for with its
    // + 2.
    c.fillRect(r.inflated(-1));
    c.font() = font();
    int h = itemHeight();
    int visible = std::min(int(m_items.size()), m_dropDownCount);
    for (int row = 0; row < visible; ++row) {
        int index = m_firstVisible + row;
        TRect line = Rect(r.left + 1, r.top + 1 + row * h, r.right - 1, r.top + 1 + (row + 1) * h);
        bool lit = index == m_highlighted;
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.brush().setColor(lit ? clHighlight : clWindow);
        c.fillRect(line);
        c.font().setColor(lit ? clHighlightText : font().color());
        c.brush().setStyle(TBrushStyle::bsClear);
        c.textRect(line, line.left + 2, line.top + 1, m_items[size_t(index)]);
    }
}
