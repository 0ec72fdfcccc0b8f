#include "widgets/Button.h"

#include "widgets/Form.h"
#include "widgets/Frame3D.h"
#include "widgets/Keys.h"
#include "widgets/Text.h"

TButton::TButton(TComponent* owner)
    : TWinControl(owner)
{
    setBoundsQuiet(0, 0, 75, 25);
    setTabStop(true);
}

void TButton::setDefault(bool on)
{
    m_default = on;
    invalidate();
}

void TButton::click()
{
    if (TForm* form = parentForm(); form && m_modalResult != mrNone)
        form->setModalResult(m_modalResult);
    TWinControl::click();
}

void TButton::keyDown(uint16_t& key, TShiftState shift)
{
    TWinControl::keyDown(key, shift);
    if (key == vk::Space || key == vk::Return) {
        key = 0;
        click();
    }
}

void TButton::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    setFocus();
    m_pressed = button == TMouseButton::mbLeft;
    invalidate();
    TWinControl::mouseDown(button, shift, x, y);
}

void TButton::mouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    m_pressed = false;
    invalidate();
    TWinControl::mouseUp(button, shift, x, y);
}

void TButton::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(clBtnFace);
    c.fillRect(r);
    TForm* form = parentForm();
    bool showsDefault = m_default || focused();
    if (showsDefault && form)
        frame3D(c, r, clBlack, clBlack, 1);
    if (m_pressed) {
        frame3D(c, r, clBtnShadow, clBtnShadow, 1);
    } else {
        frame3D(c, r, clBtnHighlight, cl3DDkShadow, 1);
        frame3D(c, r, cl3DLight, clBtnShadow, 1);
    }
    std::string shown = text::stripAccelerator(caption());
    c.font() = font();
    if (!isEnabledInTree())
        c.font().setColor(clGrayText);
    c.brush().setStyle(TBrushStyle::bsClear);
    TPoint e = c.textExtent(shown);
    int shift = m_pressed ? 1 : 0;
    c.textRect(r, (width() - e.x) / 2 + shift, (height() - e.y) / 2 + shift, shown);
    if (focused())
        focusRect(c, r.inflated(-2));
}
