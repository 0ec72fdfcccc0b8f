#pragma once

#include "widgets/WinControl.h"

// A push button. A click sets the modal result of its form (when it has one) and fires
// onClick. The default button is pressed by Enter anywhere on the form (unless another button
// has the focus), the cancel button by Escape. Space or Enter press a focused button.
// Default 75 x 25.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    bool isDefault() const { return m_default; }
    void setDefault(bool on);
    bool isCancel() const { return m_cancel; }
    void setCancel(bool on) { m_cancel = on; }
    TModalResult modalResult() const { return m_modalResult; }
    void setModalResult(TModalResult result) { m_modalResult = result; }
    bool isPressed() const { return m_pressed; } // the mouse holds it down

    void click() override;
    void keyDown(uint16_t& key, TShiftState shift) override;
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void mouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void captureLost() override;
    void paint() override;

private:
    bool m_default = false;
    bool m_cancel = false;
    TModalResult m_modalResult = mrNone;
    bool m_pressed = false;
};
