#pragma once

#include <cstdint>

class TControl;
class TForm;

// When the hint of the control under the mouse pointer shows. The form knows the control
// under the pointer (Input::mouseMove keeps it) and draws the hint; this decides the moment:
// once the pointer has rested on a control with a shown hint for half a second. The hint then
// stays while the pointer stays on the control; a button or a key takes it away until the
// pointer reaches another control; leaving the window takes it away too.
class HintTimer {
public:
    static constexpr int64_t kDelayMs = 500;

    // The pointer moved on the form (after Input::mouseMove).
    void pointerMoved(TForm& form, int64_t nowMs);
    void pressed();                 // a mouse button or a key
    void left(TForm& form);         // the pointer left the form's window
    void forget(const TForm& form); // the form is hidden or going away
    // The ticks at which a hint is due, or -1.
    int64_t dueAt() const { return m_dueAt; }
    // Shows a hint that has come due.
    void update(int64_t nowMs);

private:
    TForm* m_form = nullptr;
    const TControl* m_control = nullptr; // the control the pointer rests on
    int64_t m_dueAt = -1;
};
