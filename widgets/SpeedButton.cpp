#include "widgets/SpeedButton.h"

#include "widgets/Frame3D.h"
#include "widgets/Text.h"

TSpeedButton::TSpeedButton(TComponent* owner)
    : TGraphicControl(owner)
{
    setBoundsQuiet(0, 0, 23, 22);
    setParentColor(false);
    setColor(clBtnFace);
}

void TSpeedButton::setFlat(bool on)
{
    m_flat = on;
    invalidate();
}

void TSpeedButton::setDown(bool on)
{
    m_down = on;
    invalidate();
}

void TSpeedButton::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    m_pressed = button == TMouseButton::mbLeft;
    invalidate();
    TGraphicControl::mouseDown(button, shift, x, y);
}

void TSpeedButton::mouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    m_pressed = false;
    invalidate();
    TGraphicControl::mouseUp(button, shift, x, y);
}

void TSpeedButton::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(color());
    c.fillRect(r);
    bool sunken = m_pressed || m_down;
    if (!m_flat || sunken)
        frame3D(c, r, sunken ? clBtnShadow : clBtnHighlight, sunken ? clBtnHighlight : clBtnShadow, 1);
    std::string shown = text::stripAccelerator(caption());
    c.font() = font();
    if (!isEnabledInTree())
        c.font().setColor(clGrayText);
    c.brush().setStyle(TBrushStyle::bsClear);
    TPoint e = c.textExtent(shown);
    c.textRect(r, (width() - e.x) / 2 + (sunken ? 1 : 0), (height() - e.y) / 2 + (sunken ? 1 : 0), shown);
}
