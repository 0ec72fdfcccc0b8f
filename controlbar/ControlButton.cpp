/*
 * Paints the button in three layers, face, caption and frame, so the frame lies on top. The frame
 * setters store and invalidate only when the value really changes.
 */
#include "controlbar/ControlButton.h"

#include "widgets/ButtonPainter.h"

ControlButton::ControlButton(TComponent* owner)
    : TSpeedButton(owner)
{
    setBounds(0, 0, 100, 20);
    setColor(clBtnFace);
}

void ControlButton::setFrameWidth(int width)
{
    if (width == m_frameWidth)
        return;
    m_frameWidth = width;
    invalidate();
}

void ControlButton::setFrameColor(TColor color)
{
    if (color == m_frameColor)
        return;
    m_frameColor = color;
    invalidate();
}

void ControlButton::paint()
{
    TCanvas& c = canvas();
    paintFace(c);
    paintCaption(c);
    paintFrame(c);
}

// The outer 3 pixels stay unpainted, so the bar shows around the face.
void ControlButton::paintFace(TCanvas& c)
{
    TRect face = Rect(3, 3, width() - 3, height() - 3);
    ButtonPainter::paintFace(c, face, { .fill = color() });
}

void ControlButton::paintCaption(TCanvas& c)
{
    TPoint extent = c.textExtent(caption());
    c.textOut((width() - extent.x) / 2, (height() - extent.y) / 2, caption());
}

void ControlButton::paintFrame(TCanvas& c)
{
    c.pen().setColor(m_frameColor);
    c.pen().setWidth(m_frameWidth);
    c.pen().setStyle(TPenStyle::psSolid);
    // A rectangle is also filled with the brush, so a solid one here would cover the face and
    // caption.
    c.brush().setStyle(TBrushStyle::bsClear);
    // The pen straddles its line, so half its width is kept free: width 4 starts at 2, width 1 at
    // 0.
    int f = m_frameWidth / 2;
    c.rectangle(f, f, width() - f, height() - f);
}
