#include "Graphic.h"

#include <algorithm>
#include <cstring>

namespace {

// Bilinear resampling in 16.16 fixed point, sampling at pixel centres.
void resample(const PixelBuffer& src, PixelBuffer& out)
{
    const int sw = src.width(), sh = src.height(), dw = out.width(), dh = out.height();
    const int64_t stepX = (int64_t(sw) << 16) / dw, stepY = (int64_t(sh) << 16) / dh;
    std::vector<int> x0(static_cast<size_t>(dw)), fx(static_cast<size_t>(dw));
    for (int x = 0; x < dw; ++x) {
        int64_t sx = std::max<int64_t>(0, (x * stepX) + stepX / 2 - 32768);
        x0[size_t(x)] = std::min(int(sx >> 16), sw - 1);
        fx[size_t(x)] = x0[size_t(x)] >= sw - 1 ? 0 : int((sx >> 8) & 0xFF);
    }
    for (int y = 0; y < dh; ++y) {
        int64_t sy = std::max<int64_t>(0, (y * stepY) + stepY / 2 - 32768);
        int y0 = std::min(int(sy >> 16), sh - 1), y1 = std::min(y0 + 1, sh - 1);
        uint32_t fy = uint32_t((sy >> 8) & 0xFF);
        const uint32_t* r0 = src.row(y0);
        const uint32_t* r1 = src.row(y1);
        uint32_t* d = out.row(y);
        for (int x = 0; x < dw; ++x) {
            int a = x0[size_t(x)], b = std::min(a + 1, sw - 1);
            uint32_t f = uint32_t(fx[size_t(x)]);
            uint32_t p00 = r0[a], p01 = r0[b], p10 = r1[a], p11 = r1[b];
            uint32_t px = 0xFF000000u;
            for (int s = 0; s <= 16; s += 8) {
                uint32_t top = ((p00 >> s & 0xFF) * (256 - f) + (p01 >> s & 0xFF) * f);
                uint32_t bottom = ((p10 >> s & 0xFF) * (256 - f) + (p11 >> s & 0xFF) * f);
                px |= (((top * (256 - fy) + bottom * fy) >> 16) & 0xFF) << s;
            }
            d[x] = px;
        }
    }
}

} // namespace

void stretchPixels(const PixelBuffer& source, PixelBuffer& cache, PixelBuffer& buffer, const TRect& dest, const TRect& clip)
{
    if (source.isEmpty() || dest.isEmpty())
        return;
    const PixelBuffer* scaled = &source;
    if (dest.width() != source.width() || dest.height() != source.height()) {
        if (cache.width() != dest.width() || cache.height() != dest.height()) {
            cache.resize(dest.width(), dest.height());
            resample(source, cache);
        }
        scaled = &cache;
    }
    TRect area = dest.intersected(clip).intersected(buffer.rect());
    for (int y = area.top; y < area.bottom; ++y)
        std::memcpy(buffer.row(y) + area.left, scaled->row(y - dest.top) + (area.left - dest.left),
            size_t(area.width()) * sizeof(uint32_t));
}
