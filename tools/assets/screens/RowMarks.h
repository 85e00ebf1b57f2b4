// Picture characters of the default font, with which the text table dresses the statistics' rows.
#pragma once

#include <vector>

#include "assets/kit/BitmapFont.h"
#include "assets/kit/Canvas.h"

namespace assets::screens {

std::vector<BitmapGlyph> rowMarkGlyphs();
/// The sea-glass strip that a row of a list stands on.
void drawRowStrip(Canvas& canvas, const Box& box, bool pale);

}  // namespace assets::screens
