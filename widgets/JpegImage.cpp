#include "JpegImage.h"

#include "GraphicError.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

constexpr int64_t kMaxPixels = 100LL * 1024 * 1024;

// libjpeg reports fatal errors through error_exit, which must not return. It jumps back to
// the decoding function, which then raises the error as a C++ exception outside libjpeg.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void outputMessage(j_common_ptr) { } // warnings on damaged data are not printed

// Decodes into out; returns false with manager.message set on a fatal error. Only plain C
// data lives in this function, so jumping out of libjpeg skips no destructor.
bool decodeRaw(const unsigned char* data, size_t size, int scale, PixelBuffer& out, int& fullW, int& fullH,
    ErrorManager& manager, bool headerOnly)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = errorExit;
    manager.base.output_message = outputMessage;
    if (setjmp(manager.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    fullW = int(info.image_width);
    fullH = int(info.image_height);
    if (int64_t(fullW) * fullH > kMaxPixels) {
        std::snprintf(manager.message, sizeof manager.message, "JPEG image is too large (%dx%d)", fullW, fullH);
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (headerOnly) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    info.scale_num = unsigned(scale);
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRA;
    info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&info);
    out.resize(int(info.output_width), int(info.output_height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(out.row(int(info.output_scanline)));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

int TJPEGImage::scaleFor(int fullWidth, int fullHeight, int targetWidth, int targetHeight)
{
    if (targetWidth <= 0 || targetHeight <= 0)
        return 8;
    for (int n = 1; n < 8; ++n) {
        int w = (fullWidth * n + 7) / 8, h = (fullHeight * n + 7) / 8;
        if (w >= targetWidth && h >= targetHeight)
            return n;
    }
    return 8;
}

PixelBuffer TJPEGImage::decode(const unsigned char* data, size_t size, int scaleEighths, int* fullWidth, int* fullHeight)
{
    return decodeOrProbe(data, size, scaleEighths, fullWidth, fullHeight, false);
}

PixelBuffer TJPEGImage::decodeOrProbe(
    const unsigned char* data, size_t size, int scaleEighths, int* fullWidth, int* fullHeight, bool headerOnly)
{
    ErrorManager manager;
    manager.message[0] = '\0';
    PixelBuffer out;
    int w = 0, h = 0;
    if (!data || !decodeRaw(data, size, scaleEighths, out, w, h, manager, headerOnly))
        throw EInvalidGraphic(std::string("JPEG error: ") + (data ? manager.message : "no data"));
    if (fullWidth)
        *fullWidth = w;
    if (fullHeight)
        *fullHeight = h;
    return out;
}

void TJPEGImage::setTargetSize(int width, int height)
{
    m_targetWidth = width;
    m_targetHeight = height;
}

void TJPEGImage::loadFromMemory(const unsigned char* data, size_t size)
{
    m_data.assign(data, data + (data ? size : 0));
    m_fullWidth = m_fullHeight = 0;
    m_pixels = PixelBuffer();
    m_cache = PixelBuffer();
    // The header alone gives the full size, which picks the scale of the real decode.
    int w = 0, h = 0;
    decodeOrProbe(m_data.data(), m_data.size(), 8, &w, &h, true);
    m_scale = scaleFor(w, h, m_targetWidth, m_targetHeight);
    m_pixels = decode(m_data.data(), m_data.size(), m_scale);
    m_fullWidth = w;
    m_fullHeight = h;
}

void TJPEGImage::draw(PixelBuffer& buffer, const TRect& dest, const TRect& clip) const
{
    if (m_pixels.isEmpty())
        return;
    bool tooCoarse = m_scale < 8 && (m_pixels.width() < dest.width() || m_pixels.height() < dest.height());
    if (tooCoarse) {
        try {
            int n = scaleFor(m_fullWidth, m_fullHeight, dest.width(), dest.height());
            m_pixels = decode(m_data.data(), m_data.size(), n);
            m_scale = n;
            m_cache = PixelBuffer();
        } catch (const EInvalidGraphic&) {
            // It decoded once; should it fail now, the coarser pixels still serve.
        }
    }
    stretchPixels(m_pixels, m_cache, buffer, dest, clip);
}
