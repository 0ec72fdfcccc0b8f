/*
 * Decides when the hint of the control under the pointer appears, using one deadline for all
 * forms. pointerMoved() sets the deadline on arrival at a control, and update() shows the hint
 * once it has passed. A deadline of -1 means that nothing is pending.
 */
#include "widgets/sdl/HintTimer.h"

#include "widgets/Form.h"

void HintTimer::pointerMoved(TForm& form, int64_t nowMs)
{
    TControl* under = form.hoverControl();
    // Moves within one control neither restart the delay nor bring back a hint that a press took
    // away. Arriving at tick 10000 makes the hint due at 10500, however the pointer moves there.
    if (&form == m_form && under == m_control)
        return;
    if (m_form && m_form != &form)
        m_form->showHintFor(nullptr);
    m_form = &form;
    m_control = under;
    m_dueAt = under && under->hintShown() ? nowMs + kDelayMs : -1;
}

void HintTimer::pressed()
{
    m_dueAt = -1;
    if (m_form)
        m_form->showHintFor(nullptr);
}

void HintTimer::left(TForm& form)
{
    if (&form != m_form)
        return;
    form.setHoverControl(nullptr);
    m_form = nullptr;
    m_control = nullptr;
    m_dueAt = -1;
}

void HintTimer::forget(const TForm& form)
{
    if (&form != m_form)
        return;
    // Only drops the pointers and makes no call on the form, which may be going away.
    m_form = nullptr;
    m_control = nullptr;
    m_dueAt = -1;
}

void HintTimer::update(int64_t nowMs)
{
    if (m_dueAt < 0 || nowMs < m_dueAt || !m_form)
        return;
    // Cleared first, so that one arrival shows its hint once.
    m_dueAt = -1;
    // The pointer may have moved on without an event reaching us (a control hidden under it).
    if (m_form->hoverControl() == m_control)
        m_form->showHintFor(m_form->hoverControl());
}
