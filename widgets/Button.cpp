/*
 * Turns mouse and key events into a pressed flag, a click and a repaint. mouseDown takes the focus
 * and sets the flag, mouseUp and captureLost clear it, and paint reads it to choose the bevel and
 * shift the caption. A key press goes straight to click without touching the flag.
 */
#include "widgets/Button.h"

#include "widgets/ButtonPainter.h"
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
    // The modal result is set before the base click runs, so the base class acts on a form that
    // already carries it.
    if (TForm* form = parentForm(); form && m_modalResult != mrNone)
        form->setModalResult(m_modalResult);
    TWinControl::click();
}

void TButton::keyDown(uint16_t& key, TShiftState shift)
{
    TWinControl::keyDown(key, shift);
    // The base handler runs first and can zero the key to keep the button from clicking.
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

void TButton::captureLost()
{
    m_pressed = false;
    invalidate();
}

void TButton::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    ButtonFace face;
    face.defaultFrame = (m_default || focused()) && parentForm();
    face.bevel = m_pressed ? ButtonBevel::Pushed : ButtonBevel::RaisedDouble;
    ButtonPainter::paintFace(c, r, face);
    ButtonPainter::paintCaption(c, r, *this, m_pressed);
    if (focused())
        focusRect(c, r.inflated(-2));
}
