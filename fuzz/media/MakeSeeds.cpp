// Writes the seed corpus of the media fuzzer: a small JPEG, BMPs of several depths and a WAVE.

#include "tools/archive/WaveImage.h"
#include "widgets/Bitmap.h"
#include "widgets/JpegEncoder.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool write(const std::string& path, const std::vector<unsigned char>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

std::vector<unsigned char> wave()
{
    return makeWaveImage(8); // 64 samples
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavik-fuzz-media-seeds FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    PixelBuffer pixels(12, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            pixels.setPixel(x, y, 0xFF000000u | uint32_t(x * 20) << 16 | uint32_t(y * 25) << 8);
    TBitmap bmp;
    bmp.setPixels(pixels);
    std::vector<unsigned char> bmp24 = bmp.saveToMemory();
    std::vector<unsigned char> bmp32 = bmp24; // the same header claiming 32 bits and bit fields
    bmp32[28] = 32;
    bmp32[30] = 3;
    // Eight bits per pixel, run-length encoded: a run, a literal stretch, a delta, the end.
    std::vector<unsigned char> rle(bmp24.begin(), bmp24.begin() + 54);
    rle[28] = 8;
    rle[30] = 1;
    rle[10] = 54 + 16;
    for (int i = 0; i < 16; ++i)
        rle.push_back(i < 4 ? (unsigned char)(i * 60) : 0);
    for (unsigned char b : { 5, 1, 0, 3, 2, 3, 1, 0, 0, 2, 1, 1, 0, 0, 4, 2, 0, 1 })
        rle.push_back(b);
    bool ok = write(folder + "/picture8rle.bmp", rle) && write(folder + "/picture.jpg", encodeJpeg(pixels, 80))
        && write(folder + "/picture24.bmp", bmp24) && write(folder + "/picture32.bmp", bmp32)
        && write(folder + "/sound.wav", wave());
    return ok ? 0 : 1;
}
