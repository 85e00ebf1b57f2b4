// Drawings kept as SVG files below content/.
#pragma once

#include <string>

#include "assets/kit/Canvas.h"

namespace assets {

struct SvgOptions {
    std::string element;  ///< The id of the one element to draw; empty for all.
    std::string css;      ///< A style sheet to recolour with, as in ".fur { fill: #c84 !important }".
};

/// Fits the file's view box into `box`. `file` is a path below content/. Throws if it cannot be drawn.
void drawSvg(Canvas& canvas, const std::string& file, const Box& box, const SvgOptions& options = {});
Picture renderSvg(const std::string& file, int width, int height, const SvgOptions& options = {});

}  // namespace assets
