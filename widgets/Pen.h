#pragma once

#include "widgets/Types.h"

#include <functional>

// The outline of shapes and rectangles: colour, width in pixels (at least 1) and style.
class TPen {
public:
    TColor color() const { return m_color; }
    void setColor(TColor color) { set(m_color, color); }
    int width() const { return m_width; }
    void setWidth(int width) { set(m_width, width < 1 ? 1 : width); }
    TPenStyle style() const { return m_style; }
    void setStyle(TPenStyle style) { set(m_style, style); }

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

    TColor m_color = clBlack;
    int m_width = 1;
    TPenStyle m_style = TPenStyle::psSolid;
};
