#pragma once

#include "widgets/WinControl.h"

class TEdit;

// Two arrow buttons that step a number. Attached to an edit (its associate), the position is
// the number shown in the edit: attaching, or setting the position, writes the position into
// the edit; an arrow click steps the number shown in the edit within min..max (or wraps) and
// writes it back; reading the position reads the edit's number. A text that is not a number
// in range leaves the last position. The up-down does not move the edit when attached.
// onClick fires after every arrow click, also at a limit. Default 17 x 21, range 0..100.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* owner);
    ~TUpDown() override;

    TEdit* associate() const { return m_associate; }
    void setAssociate(TEdit* edit);
    int min() const { return m_min; }
    void setMin(int value);
    int max() const { return m_max; }
    void setMax(int value);
    int position() const;
    void setPosition(int value); // clamped to min..max
    int increment() const { return m_increment; }
    void setIncrement(int value) { m_increment = value; }
    bool wrap() const { return m_wrap; }
    void setWrap(bool on) { m_wrap = on; }
    bool arrowKeys() const { return m_arrowKeys; }
    void setArrowKeys(bool on) { m_arrowKeys = on; }

    // What a click on an arrow does.
    void arrowClick(TUDBtnType button);

    TUDClickEvent onClick;

    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void mouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void paint() override;

protected:
    void notification(TComponent* destroyed) override;

private:
    void clampPosition();
    void writeToAssociate();

    TEdit* m_associate = nullptr;
    int m_min = 0;
    int m_max = 100;
    mutable int m_position = 0;
    int m_increment = 1;
    bool m_wrap = false;
    bool m_arrowKeys = true;
    int m_pressed = 0; // 1 upper arrow held, -1 lower, 0 none
};
