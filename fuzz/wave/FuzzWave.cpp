// A WAVE image of any bytes is either refused or turned into exactly the samples its data
// chunk holds, in the output's width: never a read outside the image.

#include "widgets/WaveFormat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::optional<WaveFormat> wave = WaveFormat::parse(data, size);
    if (!wave)
        return 0;
    if (wave->dataOffset > size || wave->dataSize > size - wave->dataOffset)
        __builtin_trap();
    std::vector<uint8_t> samples = wave->playableSamples(data);
    size_t expected = wave->bitsPerSample == 24 ? wave->dataSize / 3 * 4 : wave->dataSize;
    if (samples.size() != expected)
        __builtin_trap();
    volatile int64_t duration = wave->durationMs();
    (void)duration;
    return 0;
}
