#pragma once

#include "widgets/WinControl.h"

// A container with an outer and an inner bevel (none, lowered, raised, space) of bevelWidth
// pixels, borderWidth pixels between them, and a caption centred in it. Aligned children
// share the area inside the bevels. Defaults: raised outer bevel, no inner bevel, 185 x 41.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    TBevelCut bevelInner() const { return m_bevelInner; }
    void setBevelInner(TBevelCut cut);
    TBevelCut bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TBevelCut cut);
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    TAlignment alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);

    TRect alignRect() const override;
    void paint() override;

private:
    int frameWidth() const;

    TBevelCut m_bevelInner = TBevelCut::bvNone;
    TBevelCut m_bevelOuter = TBevelCut::bvRaised;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    TAlignment m_alignment = TAlignment::taCenter;
};
