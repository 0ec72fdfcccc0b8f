#pragma once

#include "widgets/Control.h"

// A flat button without focus, for buttons a program paints itself: derive from it and
// override paint(), drawing on canvas(). The click fires on release over the button. The
// plain one paints a face, a frame (sunken while held or down) and its caption. Default 23 x 22.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* owner);

    bool flat() const { return m_flat; }
    void setFlat(bool on);
    bool down() const { return m_down; }
    void setDown(bool on);
    bool isPressed() const { return m_pressed; } // the mouse holds it down

    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void mouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void captureLost() override;
    void paint() override;

private:
    bool m_flat = false;
    bool m_down = false;
    bool m_pressed = false;
};
