/*
 * Looks up the outline for a sign and paints outlines as raised cream signs. Most shapes come from
 * named parts of an SVG source, while the question mark is lettering; the painter takes any path,
 * so it does not depend on the list of icons.
 */
#include "assets/kit/Icons.h"

#include "assets/kit/Lettering.h"
#include "assets/kit/Svg.h"

namespace assets {

Path iconPath(Icon icon) {
    switch (icon) {
        case Icon::Play: return svgOutline("icons#play");
        case Icon::Pause: return svgOutline("icons#pause");
        case Icon::Back: return svgOutline("icons#forward").mirrored();
        case Icon::Forward: return svgOutline("icons#forward");
        case Icon::Replay: return svgOutline("icons#replay");
        case Icon::Grid: return svgOutline("icons#grid");
        case Icon::Home: return svgOutline("icons#home");
        case Icon::Close: return svgOutline("icons#close");
        case Icon::Check: return svgOutline("icons#check");
        case Icon::Plus: return svgOutline("icons#plus");
        case Icon::Help: return textPath("?", {.size = 52});
        case Icon::Music: return svgOutline("icons#music");
        case Icon::Sound: return svgOutline("icons#sound");
        case Icon::Trophy: return svgOutline("icons#trophy");
        case Icon::Lock: return svgOutline("icons#lock");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

void drawSign(Canvas& canvas, const Path& sign, Color outline) {
    // The lower copy thickens the bottom edge. The fill hides the inner half of both strokes,
    // leaving about 2 px of line above and 4 px below.
    canvas.stroke(sign.moved({0, 2}), outline, 4);
    canvas.stroke(sign, outline, 4);
    canvas.fill(sign, vertical(0, 18, {kWhite, 0xFFEFD0}));
}

}  // namespace assets
