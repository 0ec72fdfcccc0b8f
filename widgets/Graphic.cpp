/*
 * Paints a picture at a requested size, copying straight from the source when the sizes agree and
 * otherwise from a resampled copy held in the caller's cache. The cache is recognised by its size
 * alone, so a caller that changes the source pixels must also reset the cache.
 */
#include "widgets/Graphic.h"

#include <algorithm>
#include <cstring>

namespace {

// Blends two pixels, f/256 of q: red and blue in one multiplication, green in another.
inline uint32_t lerp(uint32_t p, uint32_t q, uint32_t f)
{
    // The masks leave eight free bits above each channel, and the weights add up to 256, so no
    // product spills into its neighbour. Alpha is dropped here and set by the caller.
    uint32_t rb = (((p & 0xFF00FFu) * (256 - f) + (q & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    uint32_t g = (((p & 0x00FF00u) * (256 - f) + (q & 0x00FF00u) * f) >> 8) & 0x00FF00u;
    return rb | g;
}

// Bilinear resampling in 16.16 fixed point, sampling at pixel centres.
void resample(const PixelBuffer& src, PixelBuffer& out)
{
    const int sw = src.width(), sh = src.height(), dw = out.width(), dh = out.height();
    const int64_t stepX = (int64_t(sw) << 16) / dw, stepY = (int64_t(sh) << 16) / dh;
    std::vector<int> x0(static_cast<size_t>(dw)), x1(static_cast<size_t>(dw));
    std::vector<uint32_t> fx(static_cast<size_t>(dw));
    for (int x = 0; x < dw; ++x) {
        // 32768 is half a pixel. Going from 2 to 4 pixels the step is 32768, so x = 1 samples at
        // 16384, a quarter of the way from pixel 0 to pixel 1, and fx is 64.
        int64_t sx = std::max<int64_t>(0, (x * stepX) + stepX / 2 - 32768);
        size_t i = size_t(x);
        x0[i] = std::min(int(sx >> 16), sw - 1);
        x1[i] = std::min(x0[i] + 1, sw - 1);
        // The last column has no right neighbour to blend with.
        fx[i] = x0[i] >= sw - 1 ? 0 : uint32_t((sx >> 8) & 0xFF);
    }
    for (int y = 0; y < dh; ++y) {
        int64_t sy = std::max<int64_t>(0, (y * stepY) + stepY / 2 - 32768);
        int y0 = std::min(int(sy >> 16), sh - 1), y1 = std::min(y0 + 1, sh - 1);
        uint32_t fy = y0 >= sh - 1 ? 0 : uint32_t((sy >> 8) & 0xFF);
        const uint32_t* r0 = src.row(y0);
        const uint32_t* r1 = src.row(y1);
        uint32_t* d = out.row(y);
        for (int x = 0; x < dw; ++x) {
            size_t i = size_t(x);
            uint32_t top = lerp(r0[x0[i]], r0[x1[i]], fx[i]);
            uint32_t bottom = lerp(r1[x0[i]], r1[x1[i]], fx[i]);
            d[x] = 0xFF000000u | lerp(top, bottom, fy);
        }
    }
}

} // namespace

void stretchPixels(
    const PixelBuffer& source, PixelBuffer& cache, PixelBuffer& buffer, const TRect& dest, const TRect& clip)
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
    // The area lies inside dest, so the offsets from dest's corner are valid positions in the
    // scaled picture.
    TRect area = dest.intersected(clip).intersected(buffer.rect());
    for (int y = area.top; y < area.bottom; ++y)
        std::memcpy(buffer.row(y) + area.left, scaled->row(y - dest.top) + (area.left - dest.left),
            size_t(area.width()) * sizeof(uint32_t));
}
