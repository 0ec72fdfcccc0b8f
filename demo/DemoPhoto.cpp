#include "demo/DemoPhoto.h"

#include "widgets/Canvas.h"

#include <cstdint>

namespace {

uint32_t hashOf(const std::string& text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

TColor colourFrom(uint32_t bits, int lightest)
{
    auto channel = [&](int shift) { return uint8_t(lightest + int((bits >> shift) & 0x3f)); };
    return RGB(channel(0), channel(6), channel(12));
}

void drawScene(TCanvas& c, uint32_t h, int side)
{
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.pen().setColor(clBlack);
    c.brush().setColor(colourFrom(h, 150));
    c.fillRect({ 0, 0, side, side * 2 / 3 });
    c.brush().setColor(colourFrom(h >> 8, 60));
    c.fillRect({ 0, side * 2 / 3, side, side });
    int sunX = side / 8 + int(h % unsigned(side / 2));
    c.brush().setColor(RGB(255, 215, 40));
    c.ellipse(sunX, side / 12, sunX + side / 6, side / 12 + side / 6);
    int houseX = side / 2 - int((h >> 4) % unsigned(side / 3));
    c.brush().setColor(colourFrom(h >> 16, 90));
    c.rectangle(houseX, side / 3, houseX + side / 3, side * 2 / 3 + side / 20);
    int figureX = side / 6 + int((h >> 12) % unsigned(side * 2 / 3));
    c.brush().setColor(colourFrom(h >> 20, 40));
    c.ellipse(figureX, side / 2, figureX + side / 10, side / 2 + side / 10);
    c.rectangle(figureX + side / 40, side / 2 + side / 10, figureX + side / 13, side * 3 / 4);
}

void drawName(TCanvas& c, const std::string& name, int side)
{
    c.font().setName("Arial");
    c.font().setHeight(-(side / 12));
    c.font().setBold(true);
    c.font().setColor(clBlack);
    int w = c.textWidth(name);
    int h = c.textHeight(name);
    c.brush().setColor(RGB(255, 255, 255));
    c.fillRect({ 0, side - h - side / 20, side, side });
    c.brush().setStyle(TBrushStyle::bsClear);
    c.textOut((side - w) / 2, side - h - side / 40, name);
}

} // namespace

PixelBuffer drawDemoPhoto(const std::string& cp1250Name, int side)
{
    PixelBuffer pixels(side, side, 0xFFFFFFFF);
    TCanvas canvas;
    canvas.beginPaint(pixels, 0, 0, pixels.rect());
    uint32_t h = hashOf(cp1250Name);
    drawScene(canvas, h, side);
    drawName(canvas, cp1250Name, side);
    canvas.endPaint();
    return pixels;
}
