/*
 * Keeps the button's state in flags and paints from them. Each change of state sets a flag and
 * invalidates, and paint() later derives the whole look from the flags. m_pressed follows the
 * mouse, while m_down stays until setDown() changes it, and either one gives the sunken look.
 */
#include "widgets/SpeedButton.h"

#include "widgets/ButtonPainter.h"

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

void TSpeedButton::captureLost()
{
    m_pressed = false;
    invalidate();
}

void TSpeedButton::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    bool sunken = m_pressed || m_down;
    ButtonFace face;
    face.fill = color();
    // A flat button at rest skips this and keeps the bevel that ButtonFace starts with.
    if (!m_flat || sunken)
        face.bevel = sunken ? ButtonBevel::Sunken : ButtonBevel::Raised;
    ButtonPainter::paintFace(c, r, face);
    ButtonPainter::paintCaption(c, r, *this, sunken);
}
