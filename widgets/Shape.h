#pragma once

#include "widgets/Brush.h"
#include "widgets/Control.h"
#include "widgets/Pen.h"

// A rectangle (or ellipse) drawn with a pen and a brush. The outline lies inside the bounds:
// a pen 8 wide draws an 8-pixel ring along the edges. Default 65 x 65, black pen, white brush.
class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* owner);

    TPen& pen() { return m_pen; }
    TBrush& brush() { return m_brush; }
    TShapeType shape() const { return m_shape; }
    void setShape(TShapeType shape);

    void paint() override;

private:
    TPen m_pen;
    TBrush m_brush;
    TShapeType m_shape = TShapeType::stRectangle;
};
