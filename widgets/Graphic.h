#pragma once

#include "widgets/PixelBuffer.h"

#include <cstddef>

// A picture that can draw itself into a rectangle of a pixel buffer, stretched to fit it.
// Graphics decode from memory; a decoded picture caches the last stretched copy, so painting
// the same size again is a plain copy.
class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    bool isEmpty() const { return width() <= 0 || height() <= 0; }

    // Draws the picture stretched to dest (buffer coordinates), only inside clip.
    virtual void draw(PixelBuffer& buffer, const TRect& dest, const TRect& clip) const = 0;
    // The size the picture will mostly be drawn at; a graphic that can decode smaller (JPEG)
    // uses it. {0, 0} means full size.
    virtual void setTargetSize(int /*width*/, int /*height*/) { }
    virtual void loadFromMemory(const unsigned char* data, size_t size) = 0;
};

// Scales source into dest (bilinear) and copies the part inside clip; shared by the graphics.
void stretchPixels(
    const PixelBuffer& source, PixelBuffer& cache, PixelBuffer& buffer, const TRect& dest, const TRect& clip);
