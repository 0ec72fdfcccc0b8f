#pragma once

#include "widgets/PixelBuffer.h"

// Simple drawings of the bar's pictures, for the gallery and the tests of the build: a
// speaker, and the clock dial of each state, from which the clock's tiles are cut.
namespace barpictures {

constexpr int kDialSide = 192; // the side the tile rectangles are fractions of

// The dial of a clock state 0..60: the coloured sector shows the share of time left, from
// twelve o'clock anticlockwise; the knob on top lights up on the full dial.
PixelBuffer drawDial(int state);
// A loudspeaker with three sound waves, side x side.
PixelBuffer drawSpeaker(int side);
// The part of a picture inside r.
PixelBuffer crop(const PixelBuffer& picture, const TRect& r);

} // namespace barpictures
