#pragma once

#include "widgets/WinControl.h"

// The common part of check boxes and radio buttons: a checked state, a caption to the right
// of a 13-pixel mark, the Space key and focus on click.
class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(TComponent* owner);

    bool checked() const { return m_checked; }
    virtual void setChecked(bool checked) = 0;

    void keyDown(uint16_t& key, TShiftState shift) override;
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void paintCaption(int textLeft);
    void fireClick() { TWinControl::click(); }
    // Stores the state; false when it was already so.
    bool storeChecked(bool checked);

private:
    bool m_checked = false;
};
