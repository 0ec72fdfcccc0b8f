#pragma once

#include "widgets/Canvas.h"

// Draws a 3-D frame of the given width just inside r and shrinks r by it: top and left edges
// in topLeft, bottom and right edges in bottomRight.
void frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight, int width);
// A focus rectangle (dotted line) just inside r.
void focusRect(TCanvas& canvas, const TRect& r);
