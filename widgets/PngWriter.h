#pragma once

#include "widgets/PixelBuffer.h"

#include <string>

// Writes pixels as an RGB PNG file (libpng). False with *error set when it fails.
bool writePng(const PixelBuffer& pixels, const std::string& path, std::string* error = nullptr);
