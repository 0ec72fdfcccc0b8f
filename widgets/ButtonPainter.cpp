/*
 * Paints a button in two steps: paintFace fills and frames the rectangle and shrinks it, then
 * paintCaption takes a rectangle as the clip for the text. Both leave their settings in the
 * canvas's brush, and paintCaption also replaces its font.
 */
#include "widgets/ButtonPainter.h"

#include "widgets/Control.h"
#include "widgets/Frame3D.h"
#include "widgets/Text.h"

namespace ButtonPainter {

void paintFace(TCanvas& c, TRect& r, const ButtonFace& face)
{
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(face.fill);
    c.fillRect(r);
    if (face.defaultFrame)
        frame3D(c, r, clBlack, clBlack, 1);
    switch (face.bevel) {
    case ButtonBevel::None:
        return;
    case ButtonBevel::Raised:
        frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
        return;
    case ButtonBevel::Sunken:
        frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
        return;
    case ButtonBevel::Pushed:
        frame3D(c, r, clBtnShadow, clBtnShadow, 1);
        return;
    case ButtonBevel::RaisedDouble:
        frame3D(c, r, clBtnHighlight, cl3DDkShadow, 1);
        frame3D(c, r, cl3DLight, clBtnShadow, 1);
        return;
    }
}

void paintCaption(TCanvas& c, const TRect& r, const TControl& button, bool sunken)
{
    std::string shown = text::stripAccelerator(button.caption());
    c.font() = button.font();
    if (!button.isEnabledInTree())
        c.font().setColor(clGrayText);
    c.brush().setStyle(TBrushStyle::bsClear);
    TPoint e = c.textExtent(shown);
    int shift = sunken ? 1 : 0;
    // The position comes from the button's full size, while r only clips: a 30-pixel caption on a
    // button 75 wide starts at x = 22, or 23 when sunken.
    c.textRect(r, (button.width() - e.x) / 2 + shift, (button.height() - e.y) / 2 + shift, shown);
}

} // namespace ButtonPainter
