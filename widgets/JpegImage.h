#pragma once

#include "widgets/Graphic.h"

#include <vector>

// A JPEG picture decoded from memory with libjpeg-turbo. A decoding error raises
// EInvalidGraphic with libjpeg's message; it never ends the process. Pictures of more than
// 32 Mi pixels are refused.
//
// When a target size is set (an image control that shows the picture stretched and smaller),
// the picture decodes at the smallest libjpeg scale (n/8) that still covers that size, which
// is several times faster for large photos. The compressed data is kept, so drawing larger
// later decodes again at a finer scale.
class TJPEGImage final : public TGraphic {
public:
    int width() const override { return m_fullWidth; } // of the picture at full size
    int height() const override { return m_fullHeight; }
    void draw(PixelBuffer& buffer, const TRect& dest, const TRect& clip) const override;
    void setTargetSize(int width, int height) override;
    void loadFromMemory(const unsigned char* data, size_t size) override; // throws EInvalidGraphic

    int scaleEighths() const { return m_scale; } // the scale of the decoded pixels, 1..8
    const PixelBuffer& decoded() const { return m_pixels; }

    // The smallest n of n/8 whose scaled size still covers the target (8 when none is set).
    static int scaleFor(int fullWidth, int fullHeight, int targetWidth, int targetHeight);
    // Decodes at n/8; fills the full size. Throws EInvalidGraphic.
    static PixelBuffer decode(
        const unsigned char* data, size_t size, int scaleEighths, int* fullWidth = nullptr, int* fullHeight = nullptr);

private:
    std::vector<unsigned char> m_data;
    int m_fullWidth = 0;
    int m_fullHeight = 0;
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    mutable int m_scale = 8;
    mutable PixelBuffer m_pixels;
    mutable PixelBuffer m_cache;
};
