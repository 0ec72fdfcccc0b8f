#pragma once

#include "widgets/WinControl.h"

#include <string>
#include <vector>

// A drop-down list. In csDropDownList style (the one the module uses) the user picks an item
// and cannot type. A click opens the list below the box, drawn above the form, and a click on
// an item picks it; Up and Down pick the neighbour; Enter or Escape close an open list.
// onChange fires when the user picks a different item, not when code sets itemIndex.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;

    TComboBoxStyle style() const { return m_style; }
    void setStyle(TComboBoxStyle style) { m_style = style; }
    const std::vector<std::string>& items() const { return m_items; }
    void setItems(const std::vector<std::string>& items);
    void addItem(const std::string& item);
    void clear();
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index); // -1 for none
    int dropDownCount() const { return m_dropDownCount; }
    void setDropDownCount(int count) { m_dropDownCount = count < 1 ? 1 : count; }

    bool droppedDown() const { return m_droppedDown; }
    void setDroppedDown(bool open);
    // The open list in form coordinates, its row height and the highlighted row.
    TRect listRect() const;
    int itemHeight() const;
    int highlighted() const { return m_highlighted; }
    void setHighlighted(int index);
    int firstVisibleItem() const { return m_firstVisible; }
    // A click on the open list at form coordinates: picks the item there and closes the list.
    void listClicked(TPoint formPoint);

    TNotifyEvent onChange;
    TNotifyEvent onDropDown;
    TNotifyEvent onCloseUp;

    void keyDown(uint16_t& key, TShiftState shift) override;
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void paint() override;
    void paintList(TCanvas& canvas) const; // the open list, on a canvas of the whole form

private:
    friend class TForm;
    void closeUp(); // called by the form when the list closes
    void pick(int index);

    TComboBoxStyle m_style = TComboBoxStyle::csDropDownList;
    std::vector<std::string> m_items;
    int m_itemIndex = -1;
    int m_dropDownCount = 8;
    bool m_droppedDown = false;
    int m_highlighted = -1;
    int m_firstVisible = 0;
};
