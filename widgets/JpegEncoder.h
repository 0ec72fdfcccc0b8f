#pragma once

#include "widgets/PixelBuffer.h"

#include <cstdint>
#include <vector>

// Compresses pixels as a baseline JPEG (libjpeg-turbo), quality 1..100. The gallery, the
// tests and the benchmarks make their sample photos with it.
std::vector<unsigned char> encodeJpeg(const PixelBuffer& pixels, int quality = 85);
// A picture of one colour of any size, compressed row by row: a large photo without its pixels
// in memory.
std::vector<unsigned char> encodeFlatJpeg(int width, int height, uint32_t argb, int quality = 85);
