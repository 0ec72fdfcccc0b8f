#pragma once

#include "widgets/GroupBox.h"

#include <string>
#include <vector>

class TRadioButton;

// A group box holding one radio button per item, in columns. itemIndex is the checked item
// (-1 none); checking an item, by a click or by setItemIndex, fires onClick once per change.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* owner);

    const std::vector<std::string>& items() const { return m_items; }
    void setItems(const std::vector<std::string>& items);
    void addItem(const std::string& item);
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    int columns() const { return m_columns; }
    void setColumns(int columns);
    TRadioButton* button(int index) const;

protected:
    void resized() override;
    void fontChanged() override { arrangeButtons(); }

private:
    void rebuildButtons();
    void arrangeButtons();
    void buttonClicked(TRadioButton* button);

    std::vector<std::string> m_items;
    std::vector<TRadioButton*> m_buttons;
    int m_itemIndex = -1;
    int m_columns = 1;
    bool m_updating = false;
};
