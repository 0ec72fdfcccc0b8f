/*
 * Draws a check box and routes each change of its state through setChecked(), which runs
 * fireClick() only when storeChecked() returns true.
 */
#include "widgets/CheckBox.h"

#include "widgets/Frame3D.h"

TCheckBox::TCheckBox(TComponent* owner)
    : TButtonControl(owner)
{
    setBoundsQuiet(0, 0, 97, 17);
}

void TCheckBox::setChecked(bool checked)
{
    if (storeChecked(checked))
        fireClick();
}

void TCheckBox::click()
{
    setChecked(!checked());
}

void TCheckBox::paint()
{
    TCanvas& c = canvas();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(color());
    c.fillRect(clientRect());
    int top = (height() - 13) / 2;
    TRect box = Bounds(0, top, 13, 13);
    c.brush().setColor(isEnabledInTree() ? clWindow : clBtnFace);
    c.fillRect(box);
    frame3D(c, box, clBtnShadow, clBtnHighlight, 1);
    frame3D(c, box, cl3DDkShadow, cl3DLight, 1);
    if (checked()) {
        // A tick of three-pixel strokes.
        c.brush().setColor(isEnabledInTree() ? clBlack : clGrayText);
        // The stroke falls from top + 5 at i = 0 to top + 8 at i = 3, then climbs back to top + 5
        // at i = 6.
        for (int i = 0; i < 7; ++i) {
            int x = 3 + i, y = top + (i < 3 ? 5 + i : 9 - (i - 2));
            c.fillRect(Rect(x, y, x + 1, y + 3));
        }
    }
    paintCaption(17);
}
