/*
 * Steps a number with two arrows and keeps it in line with the text of an attached edit. A click
 * runs from mouseDown() through arrowClick(), which reads position() from the edit, steps it and
 * hands it to setPosition() to store and write back. The edit and the up-down point at each other,
 * so setAssociate() has to change both sides together.
 */
#include "widgets/UpDown.h"

#include "support/Convert.h"
#include "widgets/Edit.h"
#include "widgets/Frame3D.h"

#include <algorithm>

TUpDown::TUpDown(TComponent* owner)
    : TWinControl(owner)
{
    setBoundsQuiet(0, 0, 17, 21);
}

TUpDown::~TUpDown()
{
    setAssociate(nullptr);
}

void TUpDown::notification(TComponent* destroyed)
{
    // The edit is already being destroyed, so only this side of the link is cleared.
    if (destroyed == m_associate)
        m_associate = nullptr;
}

void TUpDown::setAssociate(TEdit* edit)
{
    if (edit == m_associate)
        return;
    if (m_associate) {
        m_associate->m_upDown = nullptr;
        removeFreeNotification(m_associate);
    }
    m_associate = edit;
    if (!edit)
        return;
    // An edit has one up-down at most. The former one must let go before the link is set below,
    // because its detaching sets edit->m_upDown to null.
    if (edit->m_upDown && edit->m_upDown != this)
        edit->m_upDown->setAssociate(nullptr);
    edit->m_upDown = this;
    freeNotification(edit);
    writeToAssociate();
}

// A new limit holds the position within the range; the associate keeps its text, as no
// handler fires for a change of range.
void TUpDown::setMin(int value)
{
    if (value == m_min)
        return;
    m_min = value;
    clampPosition();
    invalidate();
}

void TUpDown::setMax(int value)
{
    if (value == m_max)
        return;
    m_max = value;
    clampPosition();
    invalidate();
}

void TUpDown::clampPosition()
{
    // The limits may be given in reverse, and std::clamp needs the lower one first.
    m_position = std::clamp(m_position, std::min(m_min, m_max), std::max(m_min, m_max));
}

int TUpDown::position() const
{
    if (!m_associate)
        return m_position;
    std::optional<int> shown = tryStrToInt(m_associate->text());
    int lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    // Caches the number in the mutable m_position, so even this const read can change it. With
    // range 0..100, "150" or "abc" leaves the former value.
    if (shown && *shown >= lo && *shown <= hi)
        m_position = *shown;
    return m_position;
}

void TUpDown::setPosition(int value)
{
    int lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    m_position = std::clamp(value, lo, hi);
    writeToAssociate();
    invalidate();
}

void TUpDown::writeToAssociate()
{
    if (m_associate)
        m_associate->setText(IntToStr(m_position));
}

void TUpDown::arrowClick(TUDBtnType button)
{
    int lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    int step = button == TUDBtnType::btNext ? m_increment : -m_increment;
    // With reversed limits, "next" still moves towards m_max: for min 100, max 0 and increment 5
    // it goes from 50 to 45.
    if (m_max < m_min)
        step = -step;
    // The wider type keeps the sum from overflowing near the ends of int. In 0..100, 98 plus 5 is
    // 103, which becomes 0 with wrap and 100 without.
    long long next = (long long)position() + step;
    if (m_wrap && next > hi)
        next = lo;
    else if (m_wrap && next < lo)
        next = hi;
    setPosition(int(std::clamp<long long>(next, lo, hi)));
    if (onClick)
        onClick(this, button);
}

void TUpDown::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TWinControl::mouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft || !isEnabledInTree())
        return;
    // At the default height of 21, y 0 to 9 is the upper arrow and 10 to 20 the lower.
    m_pressed = y < height() / 2 ? 1 : -1;
    invalidate();
    arrowClick(m_pressed > 0 ? TUDBtnType::btNext : TUDBtnType::btPrev);
}

void TUpDown::mouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    m_pressed = 0;
    invalidate();
    TWinControl::mouseUp(button, shift, x, y);
}

void TUpDown::paint()
{
    TCanvas& c = canvas();
    int half = height() / 2;
    TRect halves[2] = { Rect(0, 0, width(), half), Rect(0, half, width(), height()) };
    for (int i = 0; i < 2; ++i) {
        TRect r = halves[i];
        bool down = (i == 0 && m_pressed > 0) || (i == 1 && m_pressed < 0);
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.brush().setColor(clBtnFace);
        c.fillRect(r);
        frame3D(c, r, down ? clBtnShadow : clBtnHighlight, down ? clBtnHighlight : cl3DDkShadow, 1);
        // A small triangle, pointing up on the upper half and down on the lower one.
        c.brush().setColor(isEnabledInTree() ? clBlack : clGrayText);
        int cx = width() / 2, cy = (halves[i].top + halves[i].bottom) / 2;
        for (int row = 0; row < 3; ++row) {
            // Row 0 is the tip and the rows are 1, 3 and 5 pixels wide. At height 21 the upper
            // ones lie at y 4, 5, 6 and the lower ones at 16, 15, 14.
            int y = i == 0 ? cy - 1 + row : cy + 1 - row;
            c.fillRect(Rect(cx - row, y, cx + row + 1, y + 1));
        }
    }
}
