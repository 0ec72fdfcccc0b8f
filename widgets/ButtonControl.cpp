/*
 * Keeps a checked flag and draws a caption, leaving to derived classes what a click does to the
 * flag. Space calls the virtual click, and storeChecked repaints only when the flag changes.
 */
#include "widgets/ButtonControl.h"

#include "widgets/Frame3D.h"
#include "widgets/Keys.h"
#include "widgets/Text.h"

TButtonControl::TButtonControl(TComponent* owner)
    : TWinControl(owner)
{
    setTabStop(true);
}

bool TButtonControl::storeChecked(bool checked)
{
    if (checked == m_checked)
        return false;
    m_checked = checked;
    invalidate();
    return true;
}

void TButtonControl::keyDown(uint16_t& key, TShiftState shift)
{
    TWinControl::keyDown(key, shift);
    if (key == vk::Space) {
        click();
        key = 0;
    }
}

void TButtonControl::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    setFocus();
    TWinControl::mouseDown(button, shift, x, y);
}

void TButtonControl::paintCaption(int textLeft)
{
    TCanvas& c = canvas();
    std::string shown = text::stripAccelerator(caption());
    c.font() = font();
    if (!isEnabledInTree())
        c.font().setColor(clGrayText);
    c.brush().setStyle(TBrushStyle::bsClear);
    // The extent depends on the font, so it is measured after the font is assigned; a 13-pixel
    // line in a control 17 high starts at y = 2.
    TPoint e = c.textExtent(shown);
    int y = (height() - e.y) / 2;
    c.textRect(clientRect(), textLeft, y, shown);
    if (focused() && !shown.empty())
        focusRect(c, Rect(textLeft - 1, y, textLeft + e.x + 1, y + e.y));
}
