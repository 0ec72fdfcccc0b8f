#include "widgets/RadioButton.h"

#include "widgets/ComponentWatch.h"
#include "widgets/Keys.h"

#include <algorithm>

TRadioButton::TRadioButton(TComponent* owner)
    : TButtonControl(owner)
{
    setBoundsQuiet(0, 0, 113, 17);
}

void TRadioButton::setChecked(bool checked)
{
    if (!storeChecked(checked) || !checked)
        return;
    if (parent())
        for (TControl* sibling : parent()->children())
            if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this)
                radio->setChecked(false);
    fireClick();
}

void TRadioButton::click()
{
    setChecked(true);
}

void TRadioButton::keyDown(uint16_t& key, TShiftState shift)
{
    TButtonControl::keyDown(key, shift);
    bool back = key == vk::Up || key == vk::Left;
    if (!back && key != vk::Down && key != vk::Right)
        return;
    key = 0;
    TRadioButton* next = neighbour(!back);
    if (!next)
        return;
    // The focus moves first, so the click runs with the new button focused, as after a mouse click.
    TComponentWatch alive(next);
    next->setFocus();
    if (alive.alive())
        next->setChecked(true);
}

bool TRadioButton::takesTabFocus() const
{
    if (checked() || !parent())
        return true;
    for (TControl* sibling : parent()->children())
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio->checked() && radio->canFocus())
            return false;
    return true;
}

TRadioButton* TRadioButton::neighbour(bool forward) const
{
    if (!parent())
        return nullptr;
    std::vector<TRadioButton*> ring;
    for (TWinControl* c : parent()->tabList())
        if (auto* radio = dynamic_cast<TRadioButton*>(c); radio && (radio == this || radio->canFocus()))
            ring.push_back(radio);
    auto it = std::find(ring.begin(), ring.end(), this);
    if (ring.size() < 2 || it == ring.end())
        return nullptr;
    size_t i = size_t(it - ring.begin()), n = ring.size();
    return ring[(forward ? i + 1 : i + n - 1) % n];
}

void TRadioButton::paint()
{
    TCanvas& c = canvas();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(color());
    c.fillRect(clientRect());
    int top = (height() - 13) / 2;
    c.pen().setWidth(1);
    c.pen().setStyle(TPenStyle::psSolid);
    c.pen().setColor(clBtnShadow);
    c.brush().setColor(isEnabledInTree() ? clWindow : clBtnFace);
    c.ellipse(0, top, 13, top + 13);
    if (checked()) {
        c.pen().setColor(isEnabledInTree() ? clBlack : clGrayText);
        c.brush().setColor(c.pen().color());
        c.ellipse(4, top + 4, 9, top + 9);
    }
    paintCaption(17);
}
