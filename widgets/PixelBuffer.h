#pragma once

#include "widgets/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A block of 32-bit pixels, 0xFFRRGGBB, rows top to bottom. The software renderer paints
// into it; the PNG writer and the screen backend take it from there.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, uint32_t fill = 0xFF000000);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isEmpty() const { return m_width <= 0 || m_height <= 0; }
    TRect rect() const { return { 0, 0, m_width, m_height }; }
    void resize(int width, int height, uint32_t fill = 0xFF000000);

    uint32_t* row(int y) { return m_pixels.data() + size_t(y) * size_t(m_width); }
    const uint32_t* row(int y) const { return m_pixels.data() + size_t(y) * size_t(m_width); }
    uint32_t pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, uint32_t argb) { row(y)[x] = argb; }
    TColor colorAt(int x, int y) const; // the pixel as a TColor

    // Fills the part of r that lies inside clip (and the buffer).
    void fill(const TRect& r, TColor color, const TRect& clip);
    // Blends color into one pixel with coverage 0..255 (no bounds check).
    void blend(int x, int y, uint32_t argb, uint8_t coverage);

    static uint32_t toPixel(TColor color);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};
