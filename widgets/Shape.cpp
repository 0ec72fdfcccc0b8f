#include "widgets/Shape.h"

#include <algorithm>

TShape::TShape(TComponent* owner)
    : TGraphicControl(owner)
{
    setBoundsQuiet(0, 0, 65, 65);
    m_pen.onChange = [this] { invalidate(); };
    m_brush.onChange = [this] { invalidate(); };
}

void TShape::setShape(TShapeType shape)
{
    m_shape = shape;
    invalidate();
}

void TShape::paint()
{
    TCanvas& c = canvas();
    c.pen().setColor(m_pen.color());
    c.pen().setWidth(m_pen.width());
    c.pen().setStyle(m_pen.style());
    c.brush().setColor(m_brush.color());
    c.brush().setStyle(m_brush.style());
    int pw = m_pen.style() == TPenStyle::psClear ? 0 : m_pen.width();
    int x = pw / 2, y = x;
    int w = width() - pw + 1, h = height() - pw + 1;
    if (pw == 0) {
        --w;
        --h;
    }
    if (m_shape == TShapeType::stSquare || m_shape == TShapeType::stCircle) {
        int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    if (m_shape == TShapeType::stEllipse || m_shape == TShapeType::stCircle)
        c.ellipse(x - pw / 2, y - pw / 2, x + w + (pw + 1) / 2, y + h + (pw + 1) / 2);
    else
        c.rectangle(x, y, x + w, y + h);
}
