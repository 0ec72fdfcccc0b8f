#include "widgets/PixelBuffer.h"

#include <algorithm>

PixelBuffer::PixelBuffer(int width, int height, uint32_t fill)
{
    resize(width, height, fill);
}

void PixelBuffer::resize(int width, int height, uint32_t fill)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_pixels.assign(size_t(m_width) * size_t(m_height), fill);
}

TColor PixelBuffer::colorAt(int x, int y) const
{
    uint32_t p = pixel(x, y);
    return RGB(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
}

uint32_t PixelBuffer::toPixel(TColor color)
{
    return 0xFF000000u | uint32_t(GetRValue(color)) << 16 | uint32_t(GetGValue(color)) << 8 | GetBValue(color);
}

void PixelBuffer::fill(const TRect& r, TColor color, const TRect& clip)
{
    TRect area = r.intersected(clip).intersected(rect());
    if (area.isEmpty())
        return;
    uint32_t p = toPixel(color);
    for (int y = area.top; y < area.bottom; ++y)
        std::fill(row(y) + area.left, row(y) + area.right, p);
}

void PixelBuffer::blend(int x, int y, uint32_t argb, uint8_t coverage)
{
    if (coverage == 0)
        return;
    uint32_t& d = row(y)[x];
    if (coverage == 255) {
        d = argb;
        return;
    }
    uint32_t a = coverage, na = 255 - a;
    auto mix
        = [&](int shift) { return ((((argb >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * na + 127) / 255) << shift; };
    d = 0xFF000000u | mix(16) | mix(8) | mix(0);
}
