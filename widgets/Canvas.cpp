/*
 * Translates drawing calls from control coordinates to the bound frame and clips them to m_clip,
 * which is kept in frame coordinates. beginPaint sets buffer, origin and clip; until endPaint,
 * shapes are broken into rows, bars or squares handed to PixelBuffer::fill, while text goes to
 * FontEngine and pictures to the graphic itself. Pen, brush, font and pen position outlast the
 * binding.
 */
#include "widgets/Canvas.h"

#include "widgets/FontEngine.h"
#include "widgets/Graphic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void TCanvas::beginPaint(PixelBuffer& buffer, int originX, int originY, const TRect& clip)
{
    m_buffer = &buffer;
    m_originX = originX;
    m_originY = originY;
    // The clip does not reach past the frame, even when a control hangs over its edge.
    m_clip = clip.intersected(buffer.rect());
}

void TCanvas::endPaint()
{
    m_buffer = nullptr;
}

TRect TCanvas::clipRect() const
{
    return m_buffer ? m_clip.translated(-m_originX, -m_originY) : TRect {};
}

void TCanvas::fillRect(const TRect& r)
{
    if (!m_buffer || m_brush.style() == TBrushStyle::bsClear)
        return;
    m_buffer->fill(toBuffer(r), m_brush.color(), m_clip);
}

void TCanvas::rectangle(int left, int top, int right, int bottom)
{
    if (!m_buffer)
        return;
    int w = m_pen.style() == TPenStyle::psClear ? 0 : m_pen.width();
    // The fill stops where the outline begins. For left = 0, right = 10 and a 3-pixel pen it
    // covers x 2 to 7, and the bars cover -1 to 1 and 8 to 10; without a pen it covers 0 to 9.
    if (m_brush.style() == TBrushStyle::bsSolid)
        m_buffer->fill(toBuffer(Rect(left + (w + 1) / 2, top + (w + 1) / 2, right - 1 - w / 2 + (w == 0 ? 1 : 0),
                           bottom - 1 - w / 2 + (w == 0 ? 1 : 0))),
            m_brush.color(), m_clip);
    if (w == 0)
        return;
    // The outline is centred on the edges: the left edge runs through x = left, the right
    // one through x = right - 1, each w pixels thick.
    int lo = w / 2;
    TRect outer = toBuffer(Rect(left - lo, top - lo, right - 1 - lo + w, bottom - 1 - lo + w));
    TColor c = m_pen.color();
    m_buffer->fill(Rect(outer.left, outer.top, outer.right, outer.top + w), c, m_clip);
    m_buffer->fill(Rect(outer.left, outer.bottom - w, outer.right, outer.bottom), c, m_clip);
    m_buffer->fill(Rect(outer.left, outer.top, outer.left + w, outer.bottom), c, m_clip);
    m_buffer->fill(Rect(outer.right - w, outer.top, outer.right, outer.bottom), c, m_clip);
}

void TCanvas::hLine(int x0, int x1, int y, const TRect& clip)
{
    m_buffer->fill(Rect(x0, y, x1, y + 1), m_brush.color(), clip);
}

void TCanvas::ellipse(int left, int top, int right, int bottom)
{
    if (!m_buffer || right - left < 1 || bottom - top < 1)
        return;
    // The centre may fall between two pixels: for left = 0 and right = 10 it is 4.5 with a radius
    // of 5, so the middle rows span pixels 0 to 9.
    double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
    double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    int w = m_pen.style() == TPenStyle::psClear ? 0 : m_pen.width();
    for (int y = top; y < bottom; ++y) {
        double dy = (y - cy) / ry;
        if (std::abs(dy) > 1)
            continue;
        double half = rx * std::sqrt(1 - dy * dy);
        int x0 = int(std::lround(cx - half)), x1 = int(std::lround(cx + half)) + 1;
        TRect line = toBuffer(Rect(x0, y, x1, y + 1));
        m_buffer->fill(line, w ? m_pen.color() : m_brush.color(), m_clip);
        double innerRx = rx - w, innerRy = ry - w;
        // An inner radius of zero or less yields 2, which fails the test below, so a pen as thick
        // as the shape leaves no brush area.
        double idy = innerRy > 0 ? (y - cy) / innerRy : 2;
        if (w && m_brush.style() == TBrushStyle::bsSolid && std::abs(idy) <= 1) {
            double ih = innerRx * std::sqrt(1 - idy * idy);
            m_buffer->fill(toBuffer(Rect(int(std::lround(cx - ih)), y, int(std::lround(cx + ih)) + 1, y + 1)),
                m_brush.color(), m_clip);
        }
    }
}

void TCanvas::moveTo(int x, int y)
{
    m_penPos = { x, y };
}

void TCanvas::lineTo(int x, int y)
{
    TPoint from = m_penPos;
    // The pen moves even when nothing is drawn, so a chain of lineTo calls keeps its corners.
    m_penPos = { x, y };
    if (!m_buffer || m_pen.style() == TPenStyle::psClear)
        return;
    int dx = std::abs(x - from.x), dy = -std::abs(y - from.y);
    int sx = from.x < x ? 1 : -1, sy = from.y < y ? 1 : -1, err = dx + dy, w = m_pen.width();
    // Bresenham's walk: err weighs the two axes, and each step moves along one or both of them. A
    // square of the pen's width is stamped at each point, and the loop ends before stamping the
    // last one.
    for (int px = from.x, py = from.y; px != x || py != y;) {
        m_buffer->fill(toBuffer(Rect(px - w / 2, py - w / 2, px - w / 2 + w, py - w / 2 + w)), m_pen.color(), m_clip);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
}

void TCanvas::textOut(int x, int y, std::string_view text)
{
    if (!m_buffer)
        return;
    textRect(clipRect(), x, y, text);
}

void TCanvas::textRect(const TRect& r, int x, int y, std::string_view text)
{
    if (!m_buffer)
        return;
    // Background and glyphs share this clip, so r limits both but cannot widen the area of the
    // paint.
    TRect clip = toBuffer(r).intersected(m_clip);
    FontEngine::Extent e = FontEngine::instance().measure(m_font, text);
    if (m_brush.style() == TBrushStyle::bsSolid)
        m_buffer->fill(toBuffer(Bounds(x, y, e.width, e.height)), m_brush.color(), clip);
    FontEngine::instance().draw(*m_buffer, x + m_originX, y + m_originY, clip, m_font, text);
}

int TCanvas::textWidth(std::string_view text) const
{
    return FontEngine::instance().measure(m_font, text).width;
}

int TCanvas::textHeight(std::string_view text) const
{
    return FontEngine::instance().measure(m_font, text).height;
}

TPoint TCanvas::textExtent(std::string_view text) const
{
    FontEngine::Extent e = FontEngine::instance().measure(m_font, text);
    return { e.width, e.height };
}

void TCanvas::stretchDraw(const TRect& r, const TGraphic& graphic)
{
    if (!m_buffer || graphic.isEmpty())
        return;
    graphic.draw(*m_buffer, toBuffer(r), m_clip);
}

void TCanvas::draw(int x, int y, const TGraphic& graphic)
{
    stretchDraw(Bounds(x, y, graphic.width(), graphic.height()), graphic);
}
