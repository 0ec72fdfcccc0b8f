#pragma once

#include "widgets/PixelBuffer.h"

#include <vector>

// Compresses pixels as a baseline JPEG (libjpeg-turbo), quality 1..100. The gallery, the
// tests and the benchmarks make their sample photos with it.
std::vector<unsigned char> encodeJpeg(const PixelBuffer& pixels, int quality = 85);
