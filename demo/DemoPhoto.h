#pragma once

#include "widgets/PixelBuffer.h"

#include <string>

// A simple drawing standing in for a photo of the demo material: a sky and a ground in colours
// of the picture's own, a sun, a house and a figure placed by the name, and the name written
// across the bottom, so that each photo of a screen looks different and can be told apart.
PixelBuffer drawDemoPhoto(const std::string& cp1250Name, int side);
