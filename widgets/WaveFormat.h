#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The facts of a RIFF WAVE image that playing it needs, read without trusting any size in it.
struct WaveFormat {
    uint16_t format = 0; // 1 PCM
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
    size_t dataOffset = 0; // of the samples within the image
    size_t dataSize = 0;   // bytes of samples actually present

    int64_t durationMs() const; // rounded up, so a short sound still takes time
    // The samples of the image this format was parsed from, as a sound output takes them:
    // 24-bit samples widened to 32 bits (a last incomplete one dropped), the others as they are.
    std::vector<uint8_t> playableSamples(const uint8_t* image) const;

    // nullopt when the image is not a playable PCM WAVE (no RIFF/WAVE, no fmt or data chunk,
    // zero channels or rate, a bit depth other than 8, 16, 24 or 32).
    static std::optional<WaveFormat> parse(const void* data, size_t size);
};
