#pragma once

#include "PixelBuffer.h"
#include "Types.h"

#include <cstdint>
#include <string>

class TControl;
class TForm;

// The hint of the control under the mouse pointer, shown as a small yellow box below the
// pointer once the pointer has rested on the control for a moment. It stays while the
// pointer stays on the control and goes with a button press, a key, or the pointer leaving.
//
// A control offers its hint when it, or one of its parents, has showHint on; a control
// without a hint of its own offers its parent's. Only the part before a "|" is shown, and
// "\n" breaks lines. The box is drawn over the form's picture, kept inside the form.
class Tooltip {
public:
    static constexpr int64_t kDelayMs = 500;

    // The pointer moved to (x, y) of the form at the given time.
    void pointerAt(TForm& form, int x, int y, int64_t nowMs);
    // Ends any hint, shown or pending; true when one was showing.
    bool dismiss();
    // The pointer left the form, or the form is going away; true when a hint was showing.
    bool forget(const TForm& form);
    // The ticks at which a pending hint is due, or -1.
    int64_t dueAt() const { return m_showing ? -1 : m_dueAt; }
    // Shows a hint that has come due; true when it appeared.
    bool update(int64_t nowMs);

    bool isShowing() const { return m_showing; }
    const TForm* form() const { return m_form; }
    const std::string& text() const { return m_text; }
    void paint(PixelBuffer& frame) const;

private:
    TForm* m_form = nullptr;
    const TControl* m_holder = nullptr; // the control whose hint it is
    std::string m_text;
    TPoint m_at;
    int64_t m_dueAt = -1;
    bool m_showing = false;
};
