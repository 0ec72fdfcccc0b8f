#pragma once

#include "widgets/ButtonControl.h"

// A check box with its caption to the right. Changing checked, by a click, the Space key or
// code, runs the click behaviour: onClick fires once per real change. Default 97 x 17.
class TCheckBox : public TButtonControl {
public:
    explicit TCheckBox(TComponent* owner);

    void setChecked(bool checked) override;
    void click() override; // toggles
    void paint() override;
};
