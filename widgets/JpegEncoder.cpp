/*
 * Both public functions feed one compressor, which asks a callback for each row in turn, so rows
 * can come from a pixel buffer or be a single row repeated. Empty sizes give an empty vector
 * before libjpeg is touched.
 */
#include "widgets/JpegEncoder.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// Compresses height rows of width pixels, each taken from rowAt(y).
template <class RowAt> std::vector<unsigned char> compress(int width, int height, int quality, RowAt rowAt)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRA;
    // The defaults derive the colour space of the file from in_color_space, so the input format
    // has to be set before this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(reinterpret_cast<const unsigned char*>(rowAt(int(info.next_scanline))));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // libjpeg allocates the output and settles its address and size in jpeg_finish_compress, so
    // the copy comes after that, and the buffer is then ours to free.
    std::vector<unsigned char> result(out, out + outSize);
    std::free(out);
    return result;
}

} // namespace

std::vector<unsigned char> encodeJpeg(const PixelBuffer& pixels, int quality)
{
    if (pixels.isEmpty())
        return {};
    return compress(pixels.width(), pixels.height(), quality, [&](int y) { return pixels.row(y); });
}

std::vector<unsigned char> encodeFlatJpeg(int width, int height, uint32_t argb, int quality)
{
    if (width <= 0 || height <= 0)
        return {};
    std::vector<uint32_t> row(size_t(width), argb);
    return compress(width, height, quality, [&](int) { return row.data(); });
}
