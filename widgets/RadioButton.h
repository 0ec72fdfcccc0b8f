#pragma once

#include "ButtonControl.h"

// A radio button: checking it unchecks the other radio buttons of the same parent. Checking,
// by a click or by code, runs the click behaviour once per real change; being unchecked by a
// sibling runs nothing. A click on a checked button changes nothing. Default 113 x 17.
class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(TComponent* owner);

    void setChecked(bool checked) override;
    void click() override; // checks
    void paint() override;
};
