#pragma once

#include "widgets/Brush.h"
#include "widgets/Font.h"
#include "widgets/Pen.h"
#include "widgets/PixelBuffer.h"

#include <string>
#include <string_view>

class TGraphic;

// A surface to paint on with a pen, a brush and a font, in the coordinates of its control.
// Controls keep their canvas (and its pen, brush and font) between paints; while a paint runs
// the canvas is bound to the frame being rendered and clipped to the control. Outside a paint
// the canvas still measures text, and drawing does nothing.
class TCanvas {
public:
    TFont& font() { return m_font; }
    const TFont& font() const { return m_font; }
    TPen& pen() { return m_pen; }
    TBrush& brush() { return m_brush; }

    // The brush fills r (right and bottom exclusive); a clear brush fills nothing.
    void fillRect(const TRect& r);
    // Fills with the brush and outlines with the pen, the pen centred on the edge.
    void rectangle(int left, int top, int right, int bottom);
    void rectangle(const TRect& r) { rectangle(r.left, r.top, r.right, r.bottom); }
    void ellipse(int left, int top, int right, int bottom);
    void moveTo(int x, int y);
    void lineTo(int x, int y); // with the pen, the end point excluded
    // One line of Windows-1250 text, top-left at (x, y); with a solid brush its background
    // is filled first.
    void textOut(int x, int y, std::string_view text);
    // The same, clipped to r.
    void textRect(const TRect& r, int x, int y, std::string_view text);
    int textWidth(std::string_view text) const;
    int textHeight(std::string_view text) const;
    TPoint textExtent(std::string_view text) const;
    // Draws the graphic stretched into r, or at its own size at (x, y).
    void stretchDraw(const TRect& r, const TGraphic& graphic);
    void draw(int x, int y, const TGraphic& graphic);

    // Binding to a frame, done by the renderer around each paint.
    void beginPaint(PixelBuffer& buffer, int originX, int originY, const TRect& clip);
    void endPaint();
    bool isPainting() const { return m_buffer != nullptr; }
    TRect clipRect() const; // in canvas coordinates

private:
    TRect toBuffer(const TRect& r) const { return r.translated(m_originX, m_originY); }
    void hLine(int x0, int x1, int y, const TRect& clip);

    TFont m_font;
    TPen m_pen;
    TBrush m_brush;
    PixelBuffer* m_buffer = nullptr;
    int m_originX = 0;
    int m_originY = 0;
    TRect m_clip;
    TPoint m_penPos;
};
