#pragma once

#include "widgets/ButtonControl.h"

// A radio button: checking it unchecks the other radio buttons of the same parent. Checking,
// by a click or by code, runs the click behaviour once per real change; being unchecked by a
// sibling runs nothing. A click on a checked button changes nothing. The arrow keys move the
// focus to the previous (Up, Left) or next (Down, Right) radio button of the same parent in tab
// order, wrapping round, and check it like a click. Tab enters such a group at its checked
// button (any button when none is checked). Default 113 x 17.
class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(TComponent* owner);

    void setChecked(bool checked) override;
    void click() override; // checks
    void keyDown(uint16_t& key, TShiftState shift) override;
    // False when a sibling radio button that can take the focus is checked and this one is
    // not: Tab passes it over.
    bool takesTabFocus() const;
    void paint() override;

private:
    // The radio button of the same parent that can take the focus, before or after this one.
    TRadioButton* neighbour(bool forward) const;
};
