/*
 * Draws frames and dotted rectangles as one-pixel fills with the canvas's own brush. Both
 * functions change that brush and put its colour and style back before returning.
 */
#include "widgets/Frame3D.h"

void frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight, int width)
{
    TBrush saved = canvas.brush();
    canvas.brush().setStyle(TBrushStyle::bsSolid);
    // Each pass draws one ring and shrinks r, so a 10 by 10 rectangle with width 2 comes back 6 by
    // 6. An emptied r ends the loop early.
    for (int i = 0; i < width && !r.isEmpty(); ++i) {
        canvas.brush().setColor(topLeft);
        canvas.fillRect(Rect(r.left, r.top, r.right, r.top + 1));
        canvas.fillRect(Rect(r.left, r.top, r.left + 1, r.bottom));
        // Drawn second, so this colour takes the top right and bottom left corners.
        canvas.brush().setColor(bottomRight);
        canvas.fillRect(Rect(r.left, r.bottom - 1, r.right, r.bottom));
        canvas.fillRect(Rect(r.right - 1, r.top, r.right, r.bottom));
        r = r.inflated(-1);
    }
    canvas.brush().setColor(saved.color());
    canvas.brush().setStyle(saved.style());
}

void focusRect(TCanvas& canvas, const TRect& r)
{
    TBrush saved = canvas.brush();
    canvas.brush().setStyle(TBrushStyle::bsSolid);
    canvas.brush().setColor(clBlack);
    for (int x = r.left; x < r.right; x += 2) {
        canvas.fillRect(Rect(x, r.top, x + 1, r.top + 1));
        canvas.fillRect(Rect(x, r.bottom - 1, x + 1, r.bottom));
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        canvas.fillRect(Rect(r.left, y, r.left + 1, y + 1));
        canvas.fillRect(Rect(r.right - 1, y, r.right, y + 1));
    }
    canvas.brush().setColor(saved.color());
    canvas.brush().setStyle(saved.style());
}
