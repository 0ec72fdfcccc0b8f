#pragma once

#include "widgets/Graphic.h"

#include <vector>

// A BMP picture decoded from memory: 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed or
// with bit fields, bottom-up or top-down, and 4- and 8-bit run-length encoding. Damaged data
// raises EInvalidGraphic; nothing in the data is trusted (sizes, offsets, palette length).
// Pictures of more than 32 Mi pixels are refused.
class TBitmap final : public TGraphic {
public:
    int width() const override { return m_pixels.width(); }
    int height() const override { return m_pixels.height(); }
    void draw(PixelBuffer& buffer, const TRect& dest, const TRect& clip) const override;
    void loadFromMemory(const unsigned char* data, size_t size) override; // throws EInvalidGraphic
    const PixelBuffer& pixels() const { return m_pixels; }
    void setPixels(PixelBuffer pixels);
    // The picture as a 24-bit BMP file image.
    std::vector<unsigned char> saveToMemory() const;

private:
    PixelBuffer m_pixels;
    mutable PixelBuffer m_cache;
};
