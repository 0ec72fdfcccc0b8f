/*
 * Paints a captioned frame and reserves room for it when children are aligned. The caption's line
 * height, measured from the box's font, sets both where the frame starts and where the aligned
 * area begins.
 */
#include "widgets/GroupBox.h"

#include "widgets/FontEngine.h"
#include "widgets/Frame3D.h"
#include "widgets/Text.h"

TGroupBox::TGroupBox(TComponent* owner)
    : TWinControl(owner)
{
    setBoundsQuiet(0, 0, 185, 105);
}

int TGroupBox::captionHeight() const
{
    return FontEngine::instance().measure(font(), "0").height;
}

TRect TGroupBox::alignRect() const
{
    TRect r = clientRect();
    return { r.left + 2, r.top + captionHeight(), r.right - 2, r.bottom - 2 };
}

void TGroupBox::paint()
{
    TCanvas& c = canvas();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(color());
    c.fillRect(clientRect());
    int h = captionHeight();
    // Starting at half the caption height runs the top line through the middle of the text.
    TRect frame = Rect(0, h / 2, width(), height());
    TRect inner = frame.inflated(-1).translated(1, 1);
    frame3D(c, inner, clBtnHighlight, clBtnHighlight, 1);
    // One pixel short at the right and bottom, so the highlight drawn before stays visible there.
    frame = Rect(0, h / 2, width() - 1, height() - 1);
    frame3D(c, frame, clBtnShadow, clBtnShadow, 1);
    std::string shown = text::stripAccelerator(caption());
    if (shown.empty())
        return;
    c.font() = font();
    if (!isEnabledInTree())
        c.font().setColor(clGrayText);
    c.brush().setColor(color());
    c.textOut(8, 0, " " + shown + " ");
}
