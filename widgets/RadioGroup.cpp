#include "widgets/RadioGroup.h"

#include "widgets/RadioButton.h"

#include <algorithm>

TRadioGroup::TRadioGroup(TComponent* owner)
    : TGroupBox(owner)
{
}

void TRadioGroup::setItems(const std::vector<std::string>& items)
{
    m_items = items;
    rebuildButtons();
}

void TRadioGroup::addItem(const std::string& item)
{
    m_items.push_back(item);
    rebuildButtons();
}

TRadioButton* TRadioGroup::button(int index) const
{
    return index >= 0 && index < int(m_buttons.size()) ? m_buttons[size_t(index)] : nullptr;
}

void TRadioGroup::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    arrangeButtons();
}

void TRadioGroup::rebuildButtons()
{
    for (TRadioButton* b : m_buttons)
        delete b;
    m_buttons.clear();
    for (const std::string& item : m_items) {
        auto* b = new TRadioButton(this);
        b->setParent(this);
        b->setCaption(item);
        b->onClick = [this](TObject* sender) { buttonClicked(static_cast<TRadioButton*>(sender)); };
        m_buttons.push_back(b);
    }
    if (m_itemIndex >= int(m_items.size()))
        m_itemIndex = -1;
    if (TRadioButton* b = button(m_itemIndex)) {
        m_updating = true;
        b->setChecked(true);
        m_updating = false;
    }
    arrangeButtons();
}

void TRadioGroup::arrangeButtons()
{
    if (m_buttons.empty())
        return;
    int rows = (int(m_buttons.size()) + m_columns - 1) / m_columns;
    int top = captionHeight() + 2;
    int rowHeight = std::max(1, (height() - top - 4) / rows);
    int columnWidth = std::max(1, (width() - 10) / m_columns);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        int column = int(i) / rows, row = int(i) % rows;
        m_buttons[i]->setBounds(
            8 + column * columnWidth, top + row * rowHeight, columnWidth - 8, std::min(rowHeight, 17));
    }
}

void TRadioGroup::resized()
{
    arrangeButtons();
    TGroupBox::resized();
}

void TRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= int(m_items.size()))
        index = -1;
    if (index == m_itemIndex)
        return;
    m_updating = true;
    if (TRadioButton* b = button(index))
        b->setChecked(true);
    else if (TRadioButton* old = button(m_itemIndex))
        old->setChecked(false);
    m_updating = false;
    m_itemIndex = index;
    click();
}

void TRadioGroup::buttonClicked(TRadioButton* b)
{
    if (m_updating)
        return;
    auto it = std::find(m_buttons.begin(), m_buttons.end(), b);
    if (it != m_buttons.end())
        setItemIndex(int(it - m_buttons.begin()));
}
