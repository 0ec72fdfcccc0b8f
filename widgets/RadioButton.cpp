#include "RadioButton.h"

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
