/*
 * Draws a picture into the rectangle worked out by destRect, and asks for a repaint when the
 * picture or a layout setting changes.
 */
#include "widgets/Image.h"

TImage::TImage(TComponent* owner)
    : TGraphicControl(owner)
{
    setBoundsQuiet(0, 0, 105, 105);
    m_picture.onChange = [this] { invalidate(); };
}

void TImage::setStretch(bool on)
{
    if (on == m_stretch)
        return;
    m_stretch = on;
    invalidate();
}

void TImage::setCenter(bool on)
{
    if (on == m_center)
        return;
    m_center = on;
    invalidate();
}

void TImage::setProportional(bool on)
{
    if (on == m_proportional)
        return;
    m_proportional = on;
    invalidate();
}

TRect TImage::destRect() const
{
    int pw = m_picture.width(), ph = m_picture.height();
    int w = pw, h = ph;
    if (m_stretch && pw > 0 && ph > 0) {
        w = width();
        h = height();
        if (m_proportional) {
            // A 200 x 100 picture in a 105 x 105 control compares 10500 with 21000, so the width
            // stays 105 and the height becomes 52. The 64-bit products keep large sizes from
            // overflowing.
            if (int64_t(w) * ph > int64_t(h) * pw)
                w = int(int64_t(h) * pw / ph);
            else
                h = int(int64_t(w) * ph / pw);
        }
    }
    if (m_center)
        return Bounds((width() - w) / 2, (height() - h) / 2, w, h);
    return Bounds(0, 0, w, h);
}

void TImage::paint()
{
    TGraphic* g = m_picture.graphic();
    if (!g || g->isEmpty())
        return;
    canvas().stretchDraw(destRect(), *g);
}
