#pragma once

#include <vector>

// A RIFF WAVE image of 8-bit mono PCM at 8,000 samples a second, every sample set to fill
// (0x80 is silence): the recordings and prompts of test archives, benchmarks and seeds.
std::vector<unsigned char> makeWaveImage(int milliseconds, unsigned char fill = 0x80);
