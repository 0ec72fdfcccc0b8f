#include "widgets/JpegImage.h"

#include "widgets/GraphicError.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

constexpr int64_t kMaxPixels = 32LL * 1024 * 1024; // 128 MB of pixels: larger pictures are refused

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

struct DecodeRequest {
    int scale = 8; // n of n/8; 0 chooses it from the target
    int targetWidth = 0;
    int targetHeight = 0;
};

struct DecodeResult {
    int fullWidth = 0;
    int fullHeight = 0;
    int scale = 8;
};

// Decodes into out in one pass over the data (the header gives the full size, which picks the
// scale); returns false with manager.message set on a fatal error. Only plain C data lives in
// this function, so jumping out of libjpeg skips no destructor.
bool decodeRaw(const unsigned char* data, size_t size, DecodeRequest request, PixelBuffer& out, DecodeResult& result,
    ErrorManager& manager)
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
    result.fullWidth = int(info.image_width);
    result.fullHeight = int(info.image_height);
    if (int64_t(result.fullWidth) * result.fullHeight > kMaxPixels) {
        std::snprintf(manager.message, sizeof manager.message, "JPEG image is too large (%dx%d)", result.fullWidth,
            result.fullHeight);
        jpeg_destroy_decompress(&info);
        return false;
    }
    result.scale = request.scale > 0
        ? request.scale
        : TJPEGImage::scaleFor(result.fullWidth, result.fullHeight, request.targetWidth, request.targetHeight);
    info.scale_num = unsigned(result.scale);
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRA;
    // A picture decoded smaller than its size loses nothing visible to the fast integer IDCT
    // and plain upsampling, and decodes faster with them.
    info.dct_method = result.scale < 8 ? JDCT_IFAST : JDCT_ISLOW;
    info.do_fancy_upsampling = result.scale < 8 ? FALSE : TRUE;
    jpeg_start_decompress(&info);
    out.resize(int(info.output_width), int(info.output_height));
    JSAMPROW rows[16];
    while (info.output_scanline < info.output_height) {
        JDIMENSION first = info.output_scanline, count = std::min<JDIMENSION>(16, info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(out.row(int(first + i)));
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

PixelBuffer decodeChecked(const unsigned char* data, size_t size, DecodeRequest request, DecodeResult& result)
{
    ErrorManager manager;
    manager.message[0] = '\0';
    PixelBuffer out;
    if (!data || !decodeRaw(data, size, request, out, result, manager))
        throw EInvalidGraphic(std::string("JPEG error: ") + (data ? manager.message : "no data"));
    return out;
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

PixelBuffer TJPEGImage::decode(
    const unsigned char* data, size_t size, int scaleEighths, int* fullWidth, int* fullHeight)
{
    DecodeResult result;
    PixelBuffer out
        = decodeChecked(data, size, { scaleEighths < 1 || scaleEighths > 8 ? 8 : scaleEighths, 0, 0 }, result);
    if (fullWidth)
        *fullWidth = result.fullWidth;
    if (fullHeight)
        *fullHeight = result.fullHeight;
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
    DecodeResult result;
    m_pixels = decodeChecked(m_data.data(), m_data.size(), { 0, m_targetWidth, m_targetHeight }, result);
    m_scale = result.scale;
    m_fullWidth = result.fullWidth;
    m_fullHeight = result.fullHeight;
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
