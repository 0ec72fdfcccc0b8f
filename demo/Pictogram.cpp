#include "demo/Pictogram.h"

#include <algorithm>
#include <cmath>

namespace {

struct Rgba {
    double a = 0, r = 0, g = 0, b = 0;
};

Rgba unpack(uint32_t argb)
{
    return { double(argb >> 24), double(argb >> 16 & 0xFF), double(argb >> 8 & 0xFF), double(argb & 0xFF) };
}

Rgba texel(const EmojiFont::Glyph& glyph, int x, int y)
{
    if (x < 0 || y < 0 || x >= glyph.width || y >= glyph.height)
        return {};
    return unpack(glyph.pixels[size_t(y) * size_t(glyph.width) + size_t(x)]);
}

// The glyph at a point of its own pixel grid, between pixel centres.
Rgba bilinear(const EmojiFont::Glyph& glyph, double x, double y)
{
    x -= 0.5;
    y -= 0.5;
    int x0 = int(std::floor(x));
    int y0 = int(std::floor(y));
    double fx = x - x0;
    double fy = y - y0;
    Rgba c00 = texel(glyph, x0, y0), c10 = texel(glyph, x0 + 1, y0);
    Rgba c01 = texel(glyph, x0, y0 + 1), c11 = texel(glyph, x0 + 1, y0 + 1);
    auto mix = [&](double Rgba::*channel) {
        double top = c00.*channel * (1 - fx) + c10.*channel * fx;
        double bottom = c01.*channel * (1 - fx) + c11.*channel * fx;
        return top * (1 - fy) + bottom * fy;
    };
    return { mix(&Rgba::a), mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b) };
}

uint8_t clamped(double v)
{
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

// Premultiplied source over an opaque pixel.
uint32_t over(uint32_t source, uint32_t destination)
{
    Rgba s = unpack(source);
    Rgba d = unpack(destination);
    double keep = 1.0 - s.a / 255.0;
    return 0xFF000000u | uint32_t(clamped(s.r + d.r * keep)) << 16 | uint32_t(clamped(s.g + d.g * keep)) << 8
        | clamped(s.b + d.b * keep);
}

// The square each glyph fills: one glyph most of the picture, two side by side, three as two
// above and one below, so that none of them gets small.
std::vector<TRect> layout(int count, int width, int height)
{
    int gap = width / 24;
    auto square = [](int cx, int cy, int side) {
        return TRect { cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2 };
    };
    if (count == 1)
        return { square(width / 2, height / 2, std::min(width, height) * 70 / 100) };
    if (count == 2) {
        int side = std::min(height * 56 / 100, (width * 9 / 10 - gap) / 2);
        return { square(width / 2 - (side + gap) / 2, height / 2, side),
            square(width / 2 + (side + gap) / 2, height / 2, side) };
    }
    if (count == 3) {
        int side = std::min((height * 9 / 10 - gap) / 2, (width * 9 / 10 - gap) / 2);
        int top = height / 2 - (side + gap) / 2;
        int bottom = height / 2 + (side + gap) / 2;
        return { square(width / 2 - (side + gap) / 2, top, side), square(width / 2 + (side + gap) / 2, top, side),
            square(width / 2, bottom, side) };
    }
    return {};
}

// The glyph scaled into the box, its shape kept, centred in it.
void paint(PixelBuffer& picture, const EmojiFont::Glyph& glyph, const TRect& box)
{
    if (glyph.width == 0)
        return;
    int side = box.width();
    double scale = double(side) / std::max(glyph.width, glyph.height);
    int w = std::max(1, int(std::lround(glyph.width * scale)));
    int h = std::max(1, int(std::lround(glyph.height * scale)));
    EmojiFont::Glyph sized = pictogram::scaled(glyph, w, h);
    int x0 = box.left + (side - w) / 2;
    int y0 = box.top + (side - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(
                x0 + x, y0 + y, over(sized.pixels[size_t(y) * size_t(w) + size_t(x)], picture.pixel(x0 + x, y0 + y)));
}

} // namespace

namespace pictogram {

uint32_t backgroundFor(const std::string& name)
{
    static const uint32_t kCalm[]
        = { 0xFFEAF2F8, 0xFFF4EFE6, 0xFFEDF5EA, 0xFFF6ECEE, 0xFFEFECF6, 0xFFE8F4F2, 0xFFF7F3E3, 0xFFEEEEEE };
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return kCalm[h % std::size(kCalm)];
}

EmojiFont::Glyph scaled(const EmojiFont::Glyph& glyph, int width, int height)
{
    EmojiFont::Glyph out { width, height, std::vector<uint32_t>(size_t(width) * size_t(height)) };
    const int n = 2;
    double sx = double(glyph.width) / width;
    double sy = double(glyph.height) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba sum;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    Rgba c = bilinear(glyph, (x + (i + 0.5) / n) * sx, (y + (j + 0.5) / n) * sy);
                    sum = { sum.a + c.a, sum.r + c.r, sum.g + c.g, sum.b + c.b };
                }
            }
            double k = 1.0 / (n * n);
            out.pixels[size_t(y) * size_t(width) + size_t(x)] = uint32_t(clamped(sum.a * k)) << 24
                | uint32_t(clamped(sum.r * k)) << 16 | uint32_t(clamped(sum.g * k)) << 8 | clamped(sum.b * k);
        }
    }
    return out;
}

PixelBuffer draw(
    const EmojiFont& font, const std::vector<uint32_t>& codePoints, int width, int height, uint32_t background)
{
    PixelBuffer picture(width, height, background);
    std::vector<TRect> boxes = layout(int(codePoints.size()), width, height);
    for (size_t k = 0; k < boxes.size(); ++k)
        paint(picture, font.glyph(codePoints[k]), boxes[k]);
    return picture;
}

} // namespace pictogram
