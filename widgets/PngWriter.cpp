#include "widgets/PngWriter.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <vector>

namespace {

// libpng reports errors by longjmp; only plain data lives in this function.
bool writeRows(FILE* file, const PixelBuffer& pixels, std::vector<unsigned char>& row)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(pixels.width()), png_uint_32(pixels.height()), 8, PNG_COLOR_TYPE_RGB,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < pixels.height(); ++y) {
        const uint32_t* src = pixels.row(y);
        for (int x = 0; x < pixels.width(); ++x) {
            row[size_t(x) * 3] = (unsigned char)(src[x] >> 16);
            row[size_t(x) * 3 + 1] = (unsigned char)(src[x] >> 8);
            row[size_t(x) * 3 + 2] = (unsigned char)(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writePng(const PixelBuffer& pixels, const std::string& path, std::string* error)
{
    if (pixels.isEmpty()) {
        if (error)
            *error = "nothing to write: the picture is empty";
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error)
            *error = "cannot open " + path + " for writing";
        return false;
    }
    std::vector<unsigned char> row(size_t(pixels.width()) * 3);
    bool ok = writeRows(file, pixels, row);
    ok = std::fclose(file) == 0 && ok;
    if (!ok && error)
        *error = "cannot write " + path;
    return ok;
}
