// The furniture of dialogs and bars.
#pragma once

#include <string_view>

#include "assets/kit/Canvas.h"
#include "assets/kit/Palette.h"

namespace assets {

/// Parchment in a roped wooden frame. Its shadow reaches 20 px beyond the box. Returns the parchment's box.
Box drawPanel(Canvas& canvas, const Box& box, double frameWidth = 26);
/// A grained board with round corners.
void drawPlank(Canvas& canvas, const Box& box, double cornerRadius = 12, const Tones& tones = palette::kWood);
/// A dark recess in wood, for a number to stand in.
void drawSlot(Canvas& canvas, const Box& box, double cornerRadius = 16);
/// An arched banner 74 px high; its tails reach 60 px beyond `width` on each side and 75 px below `centre`.
void drawRibbon(Canvas& canvas, Point centre, double width, std::string_view title,
                const Tones& tones = palette::kPink);

}  // namespace assets
