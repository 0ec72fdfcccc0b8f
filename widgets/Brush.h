#pragma once

#include "widgets/Types.h"

#include <functional>

// The fill of shapes, rectangles and text backgrounds: colour and style (solid or clear).
class TBrush {
public:
    TColor color() const { return m_color; }
    void setColor(TColor color) { set(m_color, color); }
    TBrushStyle style() const { return m_style; }
    void setStyle(TBrushStyle style) { set(m_style, style); }

    std::function<void()> onChange;

private:
    template <class T> void set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        if (onChange)
            onChange();
    }

    TColor m_color = clWhite;
    TBrushStyle m_style = TBrushStyle::bsSolid;
};
