// What is drawn by hand, in the SVG files of content/drawings, whose README says what they may hold.
// A drawing is named by its file and its id, as in "icons#play". Both functions throw if it cannot be read.
#pragma once

#include <string>

#include "assets/kit/Canvas.h"

namespace assets {

/// All the drawing's shapes as one outline, for code to bend and to paint.
Path svgOutline(const std::string& name);
/// The drawing in its own colours, with the relief and the blur that its shapes ask for.
void drawSvg(Canvas& canvas, const std::string& name);

}  // namespace assets
