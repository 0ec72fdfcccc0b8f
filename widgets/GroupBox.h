#pragma once

#include "widgets/WinControl.h"

// A titled frame around a group of controls. Default 185 x 105.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
    TRect alignRect() const override;
    void paint() override;

protected:
    int captionHeight() const;
};
