#pragma once

#include "widgets/Graphic.h"

#include <memory>
#include <string>
#include <vector>

// The pixels of one JPEG decoding, or the reason it failed. Plain data, so a decoding can
// run on any thread and be handed to the image on the user-interface thread.
struct DecodedJpeg {
    PixelBuffer pixels;
    int fullWidth = 0; // of the picture at full size
    int fullHeight = 0;
    int scale = 8;     // n of n/8
    std::string error; // empty when decoded

    bool isDecoded() const { return error.empty(); }
};

// A decoding that several images may show at once: the compressed data and the pixels are
// shared and never change, so a picture decoded once can go into any number of images.
struct SharedJpeg {
    std::shared_ptr<const std::vector<unsigned char>> data;
    std::shared_ptr<const PixelBuffer> pixels; // null when the data did not decode
    int fullWidth = 0;
    int fullHeight = 0;
    int scale = 8;
    std::string error; // empty when decoded

    bool isDecoded() const { return error.empty(); }
    // Takes the data and its decoding (decodeFor) over.
    static SharedJpeg from(std::vector<unsigned char> data, DecodedJpeg decoded);
};

// A JPEG picture decoded from memory with libjpeg-turbo. A decoding error, a picture cut off
// before its end and a decoded size of more than 32 Mi pixels raise EInvalidGraphic with
// the reason; nothing ends the process.
//
// When a target size is set (an image control that shows the picture stretched and smaller),
// the picture decodes at the smallest of the scales 1/8, 2/8, 4/8 and 8/8 that still covers
// that size: those have fast paths in the decoder, the others are slower than a full decode.
// The image control resamples to its size as for any picture. The compressed data is kept,
// so drawing larger later decodes again at a finer scale.
class TJPEGImage final : public TGraphic {
public:
    int width() const override { return m_fullWidth; } // of the picture at full size
    int height() const override { return m_fullHeight; }
    void draw(PixelBuffer& buffer, const TRect& dest, const TRect& clip) const override;
    void setTargetSize(int width, int height) override;
    void loadFromMemory(const unsigned char* data, size_t size) override; // throws EInvalidGraphic
    // Takes a picture decoded elsewhere from data (decodeFor with this image's target size).
    // Throws EInvalidGraphic with its error when it did not decode, the image left empty.
    void adopt(std::vector<unsigned char> data, DecodedJpeg decoded);
    // The same with a decoding that other images may share.
    void adopt(const SharedJpeg& decoded);

    int targetWidth() const { return m_targetWidth; } // 0 when none is set
    int targetHeight() const { return m_targetHeight; }
    int scaleEighths() const { return m_scale; } // the scale of the decoded pixels: 1, 2, 4 or 8
    const PixelBuffer& decoded() const;

    // The smallest of 1, 2, 4 and 8 (of n/8) whose scaled size still covers the target (8 when
    // none is set).
    static int scaleFor(int fullWidth, int fullHeight, int targetWidth, int targetHeight);
    // Decodes at n/8; fills the full size. Throws EInvalidGraphic.
    static PixelBuffer decode(
        const unsigned char* data, size_t size, int scaleEighths, int* fullWidth = nullptr, int* fullHeight = nullptr);
    // Why the data does not decode at n/8, or "" when it does; never throws. Safe on any thread.
    static std::string decodeAt(const unsigned char* data, size_t size, int scaleEighths);
    // Decodes at the scale that covers the target; never throws. Safe on any thread.
    static DecodedJpeg decodeFor(const unsigned char* data, size_t size, int targetWidth, int targetHeight);

private:
    std::shared_ptr<const std::vector<unsigned char>> m_data;
    int m_fullWidth = 0;
    int m_fullHeight = 0;
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    mutable int m_scale = 8;
    mutable std::shared_ptr<const PixelBuffer> m_pixels; // null when empty
    mutable PixelBuffer m_cache;
};
