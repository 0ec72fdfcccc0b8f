#pragma once

#include "demo/EmojiFont.h"
#include "widgets/PixelBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

// A picture of the demo material: one to three glyphs of the colour emoji font, scaled
// smoothly and set side by side in the middle of a plain, light background, with no text.
namespace pictogram {

// A light, calm colour chosen by the name, the same for the same name on every build.
uint32_t backgroundFor(const std::string& name);

// The glyphs in a row, as large as width x height lets them be, on the background.
PixelBuffer draw(
    const EmojiFont& font, const std::vector<uint32_t>& codePoints, int width, int height, uint32_t background);

// Scales a premultiplied glyph to width x height: each target pixel the mean of 2 x 2
// bilinear samples, so that neither enlarging nor shrinking leaves steps or grain.
EmojiFont::Glyph scaled(const EmojiFont::Glyph& glyph, int width, int height);

} // namespace pictogram
