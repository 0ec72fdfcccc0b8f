#include "widgets/JpegImage.h"

#include "widgets/GraphicError.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

constexpr int64_t kMaxPixels = 32LL * 1024 * 1024; // 128 MB of decoded pixels: larger decodings are refused
constexpr int kFastScales[] = { 1, 2, 4, 8 };      // n of n/8 with a fast path in the decoder

int64_t scaledPixels(int fullWidth, int fullHeight, int n)
{
    return int64_t((fullWidth * int64_t(n) + 7) / 8) * ((fullHeight * int64_t(n) + 7) / 8);
}

// The finest fast scale not above n whose decoded size stays within the cap (1 at the least).
int cappedScale(int fullWidth, int fullHeight, int n)
{
    int capped = 1;
    for (int s : kFastScales)
        if (s <= n && scaledPixels(fullWidth, fullHeight, s) <= kMaxPixels)
            capped = s;
    return capped;
}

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

// A picture cut off before its end is an error like any other damage: the decoder would only
// warn and fill the rest with grey.
void emitMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        errorExit(info);
}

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
    manager.base.emit_message = emitMessage;
    if (setjmp(manager.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    result.fullWidth = int(info.image_width);
    result.fullHeight = int(info.image_height);
    result.scale = request.scale > 0
        ? request.scale
        : TJPEGImage::scaleFor(result.fullWidth, result.fullHeight, request.targetWidth, request.targetHeight);
    if (scaledPixels(result.fullWidth, result.fullHeight, result.scale) > kMaxPixels) {
        std::snprintf(manager.message, sizeof manager.message, "JPEG image is too large (%dx%d at %d/8)",
            result.fullWidth, result.fullHeight, result.scale);
        jpeg_destroy_decompress(&info);
        return false;
    }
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

// The decoded pixels, or the error text in error.
PixelBuffer decodeOrError(
    const unsigned char* data, size_t size, DecodeRequest request, DecodeResult& result, std::string& error)
{
    ErrorManager manager;
    manager.message[0] = '\0';
    PixelBuffer out;
    if (!data || !decodeRaw(data, size, request, out, result, manager)) {
        error = std::string("JPEG error: ") + (data ? manager.message : "no data");
        return PixelBuffer();
    }
    return out;
}

PixelBuffer decodeChecked(const unsigned char* data, size_t size, DecodeRequest request, DecodeResult& result)
{
    std::string error;
    PixelBuffer out = decodeOrError(data, size, request, result, error);
    if (!error.empty())
        throw EInvalidGraphic(error);
    return out;
}

} // namespace

int TJPEGImage::scaleFor(int fullWidth, int fullHeight, int targetWidth, int targetHeight)
{
    if (targetWidth <= 0 || targetHeight <= 0)
        return 8;
    for (int n : kFastScales) {
        int64_t w = (fullWidth * int64_t(n) + 7) / 8, h = (fullHeight * int64_t(n) + 7) / 8;
        if (w >= targetWidth && h >= targetHeight)
            return n;
    }
    return 8;
}

std::string TJPEGImage::decodeAt(const unsigned char* data, size_t size, int scaleEighths)
{
    DecodeResult result;
    std::string error;
    decodeOrError(data, size, { scaleEighths < 1 || scaleEighths > 8 ? 8 : scaleEighths, 0, 0 }, result, error);
    return error;
}

DecodedJpeg TJPEGImage::decodeFor(const unsigned char* data, size_t size, int targetWidth, int targetHeight)
{
    DecodedJpeg decoded;
    DecodeResult result;
    decoded.pixels = decodeOrError(data, size, { 0, targetWidth, targetHeight }, result, decoded.error);
    decoded.fullWidth = result.fullWidth;
    decoded.fullHeight = result.fullHeight;
    decoded.scale = result.scale;
    return decoded;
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
    std::vector<unsigned char> copy(data, data + (data ? size : 0));
    DecodedJpeg decoded = decodeFor(copy.data(), copy.size(), m_targetWidth, m_targetHeight);
    adopt(std::move(copy), std::move(decoded));
}

SharedJpeg SharedJpeg::from(std::vector<unsigned char> data, DecodedJpeg decoded)
{
    SharedJpeg shared;
    shared.data = std::make_shared<const std::vector<unsigned char>>(std::move(data));
    if (decoded.isDecoded())
        shared.pixels = std::make_shared<const PixelBuffer>(std::move(decoded.pixels));
    shared.fullWidth = decoded.fullWidth;
    shared.fullHeight = decoded.fullHeight;
    shared.scale = decoded.scale;
    shared.error = std::move(decoded.error);
    return shared;
}

void TJPEGImage::adopt(std::vector<unsigned char> data, DecodedJpeg decoded)
{
    adopt(SharedJpeg::from(std::move(data), std::move(decoded)));
}

void TJPEGImage::adopt(const SharedJpeg& decoded)
{
    m_cache = PixelBuffer();
    if (!decoded.isDecoded() || !decoded.pixels) {
        m_data.reset();
        m_fullWidth = m_fullHeight = 0;
        m_pixels.reset();
        throw EInvalidGraphic(decoded.error);
    }
    m_data = decoded.data;
    m_pixels = decoded.pixels;
    m_scale = decoded.scale;
    m_fullWidth = decoded.fullWidth;
    m_fullHeight = decoded.fullHeight;
}

const PixelBuffer& TJPEGImage::decoded() const
{
    static const PixelBuffer empty;
    return m_pixels ? *m_pixels : empty;
}

void TJPEGImage::draw(PixelBuffer& buffer, const TRect& dest, const TRect& clip) const
{
    if (!m_pixels || m_pixels->isEmpty())
        return;
    const PixelBuffer& pixels = *m_pixels;
    bool tooCoarse = m_scale < 8 && (pixels.width() < dest.width() || pixels.height() < dest.height());
    // A finer decoding that would pass the size limit is not tried: the coarser pixels serve.
    int finer = tooCoarse
        ? cappedScale(m_fullWidth, m_fullHeight, scaleFor(m_fullWidth, m_fullHeight, dest.width(), dest.height()))
        : m_scale;
    if (finer > m_scale && m_data) {
        try {
            // A new buffer of this image's own: images that share the coarser one keep it.
            m_pixels = std::make_shared<const PixelBuffer>(decode(m_data->data(), m_data->size(), finer));
            m_scale = finer;
            m_cache = PixelBuffer();
        } catch (const EInvalidGraphic&) {
            // It decoded once; should it fail now, the coarser pixels still serve.
        }
    }
    stretchPixels(*m_pixels, m_cache, buffer, dest, clip);
}
