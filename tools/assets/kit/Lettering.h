// Words in the game's manner: a gradient over a round outline that is drawn out downward.
#pragma once

#include <string_view>

#include "assets/kit/Canvas.h"
#include "assets/kit/Font.h"

namespace assets {

enum class Align { Left, Centre, Right };

/// Widths, depths and tracking are in ems, so a style keeps its look at any size.
struct TextStyle {
    double size = 32;
    Color top = kWhite;
    Color bottom;   ///< Transparent: the same as `top`.
    Color outline;  ///< Transparent: none.
    Color rim;      ///< A second line round the outline, with a drop shadow. Transparent: none.
    Align align = Align::Centre;
    double maxWidth = 0;  ///< In pixels; longer text is set smaller. 0: no limit.
    double outlineWidth = 0.085;
    double depth = 0.06;   ///< How far the outline is drawn out downward.
    double weight = 0.03;  ///< Thickens the letters.
    double tracking = 0.045;
    const Font* font = nullptr;  ///< Null: Font::display().

    const Font& face() const { return font ? *font : Font::display(); }
};

/// Cream white in a dark outline: the label of a button.
TextStyle labelStyle(double size, Color outline);
/// Bevelled, from the light tone to the base, in an outline of the dark tone and a white rim.
TextStyle headlineStyle(double size, const Tones& tones);

/// `position` is half way up the capitals, at the text's left end, centre or right end.
void drawText(Canvas& canvas, std::string_view text, Point position, const TextStyle& style);
/// Centred, and bent along a circle of `radius`: an arch, or a smile if the radius is negative.
void drawArchedText(Canvas& canvas, std::string_view text, Point position, double radius,
                    const TextStyle& style);
/// Any outline finished like letters whose capitals are centred on y = 0.
void drawLetterShapes(Canvas& canvas, const Path& shapes, const TextStyle& style);

/// The outline that drawText() would fill at the origin.
Path textPath(std::string_view text, const TextStyle& style);
double textWidth(std::string_view text, const TextStyle& style);
/// The text centred in a picture just large enough for it.
Picture renderText(std::string_view text, const TextStyle& style);

}  // namespace assets
