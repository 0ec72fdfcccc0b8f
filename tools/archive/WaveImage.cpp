#include "tools/archive/WaveImage.h"

#include <cstdint>
#include <cstring>

std::vector<unsigned char> makeWaveImage(int milliseconds, unsigned char fill)
{
    const uint32_t rate = 8000;
    const uint32_t size = milliseconds > 0 ? rate * uint32_t(milliseconds) / 1000 : 0;
    std::vector<unsigned char> w(44 + size, fill);
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            w[at + size_t(i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    std::memcpy(w.data(), "RIFF", 4);
    put(4, 36 + size, 4);
    std::memcpy(w.data() + 8, "WAVEfmt ", 8);
    put(16, 16, 4);   // fmt chunk size
    put(20, 1, 2);    // PCM
    put(22, 1, 2);    // mono
    put(24, rate, 4); // samples a second
    put(28, rate, 4); // bytes a second
    put(32, 1, 2);    // bytes a frame
    put(34, 8, 2);    // bits a sample
    std::memcpy(w.data() + 36, "data", 4);
    put(40, size, 4);
    return w;
}
