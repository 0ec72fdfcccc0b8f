#include "controlbar/pictures/BarPictures.h"

#include <cmath>
#include <functional>

namespace barpictures {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr TColor kBarColor = RGB(133, 170, 211);
constexpr int kSamples = 4; // per axis, for smooth edges

// The colour of a point of the drawing (coordinates in pixels, fractional).
using Shader = std::function<TColor(double x, double y)>;

PixelBuffer paint(int width, int height, const Shader& shade)
{
    PixelBuffer out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    TColor c = shade(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
                    r += GetRValue(c);
                    g += GetGValue(c);
                    b += GetBValue(c);
                }
            constexpr int n = kSamples * kSamples;
            out.setPixel(x, y, PixelBuffer::toPixel(RGB(uint8_t(r / n), uint8_t(g / n), uint8_t(b / n))));
        }
    return out;
}

// The angle of a point seen from the centre, anticlockwise from twelve o'clock, 0..2 pi.
double angleFromTwelve(double dx, double dy)
{
    double a = std::atan2(-dx, -dy);
    return a < 0 ? a + 2 * kPi : a;
}

TColor dialPoint(int state, double x, double y)
{
    const double cx = 96, cy = 96.5;
    double dx = x - cx, dy = y - cy, r = std::hypot(dx, dy);
    if (y >= 6 && y < 24 && std::abs(dx) < 12) // the knob in the top strip
        return state >= 60 ? RGB(40, 170, 70) : RGB(150, 150, 150);
    if (y >= 24 && y < 32 && std::abs(dx) < 5)
        return RGB(60, 60, 90);
    if (r > 86)
        return kBarColor;
    if (r > 76)
        return RGB(40, 60, 110); // the rim
    double a = angleFromTwelve(dx, dy);
    double step = std::fmod(a / (2 * kPi) * 12 + 0.5, 1.0);
    if (r > 64)
        return r > 68 && std::abs(step - 0.5) < 0.04 ? RGB(60, 60, 90) : clWhite; // hour marks
    if (r < 4)
        return RGB(60, 60, 90);
    if (r < 60 && a < state / 60.0 * 2 * kPi)
        return RGB(235, 110, 60);
    return clWhite;
}

bool insideSpeaker(double u, double v)
{
    if (u >= 0.12 && u < 0.30 && v >= 0.36 && v < 0.64)
        return true; // the magnet
    if (u >= 0.30 && u < 0.52) {
        double half = 0.14 + (u - 0.30) / 0.22 * 0.22; // the cone widens to the right
        return std::abs(v - 0.5) < half;
    }
    return false;
}

bool onWave(double u, double v)
{
    double r = std::hypot(u - 0.46, v - 0.5);
    double a = std::atan2(v - 0.5, u - 0.46);
    if (std::abs(a) > 0.75)
        return false;
    for (double radius : { 0.18, 0.28, 0.38 })
        if (std::abs(r - radius) < 0.028)
            return true;
    return false;
}

} // namespace

PixelBuffer drawDial(int state)
{
    return paint(kDialSide, kDialSide, [state](double x, double y) { return dialPoint(state, x, y); });
}

PixelBuffer drawSpeaker(int side)
{
    return paint(side, side, [side](double x, double y) {
        double u = x / side, v = y / side;
        if (insideSpeaker(u, v))
            return RGB(40, 50, 80);
        return onWave(u, v) ? RGB(40, 50, 80) : kBarColor;
    });
}

PixelBuffer crop(const PixelBuffer& picture, const TRect& r)
{
    PixelBuffer out(r.width(), r.height());
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            out.setPixel(x, y, picture.pixel(r.left + x, r.top + y));
    return out;
}

} // namespace barpictures
