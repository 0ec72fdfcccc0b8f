#pragma once

#include "widgets/PixelBuffer.h"

#include <string>

class TControl;
class TForm;

// The software renderer: paints a form and everything showing on it into pixels, exactly what
// the screen backend presents. Children paint in order, graphic controls first and windowed
// ones above them, each clipped to its parent; an open drop-down list goes on top.
namespace Renderer {

PixelBuffer render(TForm& form);
void render(TForm& form, PixelBuffer& into); // reuses the buffer when the size fits
// Paints again only the part of the form inside area, into a buffer of the form's size that
// holds the form's picture; every pixel outside area is left as it is.
void renderArea(TForm& form, PixelBuffer& into, const TRect& area);
// Writes a PNG file; false (with *error) when it cannot be written.
bool renderToPng(TForm& form, const std::string& path, std::string* error = nullptr);

} // namespace Renderer
