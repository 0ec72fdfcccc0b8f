/*
 * Walks the chunks of a WAVE image to find the sample format and the sample bytes, then derives
 * the playing time and the output samples from them. parse() clips the data size to the bytes
 * present, and playableSamples() relies on that, so it must be given the same image. Numbers are
 * put together byte by byte, which works at any alignment and byte order.
 */
#include "widgets/WaveFormat.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t u32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t u16(const unsigned char* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

} // namespace

int64_t WaveFormat::durationMs() const
{
    uint64_t bytesPerSecond = uint64_t(sampleRate) * channels * ((bitsPerSample + 7) / 8);
    if (bytesPerSecond == 0)
        return 0;
    // Adding the divisor less one rounds up: one byte at 176400 bytes per second gives 1 ms, not
    // 0.
    return int64_t((uint64_t(dataSize) * 1000 + bytesPerSecond - 1) / bytesPerSecond);
}

std::optional<WaveFormat> WaveFormat::parse(const void* data, size_t size)
{
    const auto* d = static_cast<const unsigned char*>(data);
    if (!d || size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WaveFormat f;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= size && !haveData;) {
        uint32_t chunkSize = u32(d + at + 4);
        size_t body = at + 8;
        // A data chunk that claims more than the image holds is cut to what is there, so a
        // truncated image still parses.
        size_t available = std::min<size_t>(chunkSize, size - body);
        if (std::memcmp(d + at, "fmt ", 4) == 0 && available >= 16) {
            f.format = u16(d + body);
            f.channels = u16(d + body + 2);
            f.sampleRate = u32(d + body + 4);
            f.bitsPerSample = u16(d + body + 14);
            haveFormat = true;
        } else if (std::memcmp(d + at, "data", 4) == 0) {
            f.dataOffset = body;
            f.dataSize = available;
            haveData = true;
        }
        // Stopping here also keeps the advance below from running far past the image or wrapping
        // around.
        if (chunkSize > size - body)
            break;
        // Chunks start at even offsets: one of 5 bytes is followed by a pad byte that its size
        // leaves out.
        at = body + chunkSize + (chunkSize & 1);
    }
    bool depthOk = f.bitsPerSample == 8 || f.bitsPerSample == 16 || f.bitsPerSample == 24 || f.bitsPerSample == 32;
    if (!haveFormat || !haveData || f.format != 1 || f.channels == 0 || f.sampleRate == 0 || !depthOk)
        return std::nullopt;
    return f;
}

std::vector<uint8_t> WaveFormat::playableSamples(const uint8_t* image) const
{
    const uint8_t* in = image + dataOffset;
    if (bitsPerSample != 24)
        return { in, in + dataSize };
    size_t count = dataSize / 3;
    std::vector<uint8_t> out(count * 4);
    for (size_t i = 0; i < count; ++i) {
        // Samples are little-endian, so the zero goes into the lowest byte: 01 02 03 becomes 00 01
        // 02 03, the same level on the 32-bit scale.
        out[i * 4] = 0;
        std::memcpy(&out[i * 4 + 1], in + i * 3, 3);
    }
    return out;
}
