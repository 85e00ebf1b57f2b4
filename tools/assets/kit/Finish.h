// What turns a flat shape into something one could pick up: shading, gloss, glow and texture.
#pragma once

#include "assets/kit/Canvas.h"
#include "assets/kit/Random.h"

namespace assets {

struct Relief {
    double outline = 1.5;    ///< Width of the dark line round the shape.
    double bevel = 3;        ///< Depth of the inner shade below and the inner highlight above.
    double shadow = 0;       ///< How far the drop shadow falls.
    double highlight = 0.5;  ///< Opacity of the inner highlight.
};

/// Five layers: drop shadow, outline, gradient from light to base, inner shade, inner highlight.
void solid(Canvas& canvas, const Path& shape, const Tones& tones, const Relief& relief = {});
/// The shape pressed into a surface: a pale lip below, a shadow under its upper edge.
void hollow(Canvas& canvas, const Path& shape, const Tones& tones, double depth = 3);
/// A violet shadow that falls `distance` down and half as far right.
void dropShadow(Canvas& canvas, const Path& shape, double distance, double opacity = 0.36);
/// A flat fill with a line of `width` round it.
void outlined(Canvas& canvas, const Path& shape, const Paint& fill, Color outline, double width = 1.5);

/// A reflection: white that fades toward the bottom of the shape.
void gloss(Canvas& canvas, const Path& shape, double opacity = 0.55);
/// The small, sharp highlight of a wet surface.
void glint(Canvas& canvas, Point centre, double radius, double opacity = 0.9);
/// Round light that falls off to nothing at `radius`.
void glow(Canvas& canvas, Point centre, double radius, Color color);
/// A four-pointed twinkle in its own glow.
void sparkle(Canvas& canvas, Point centre, double radius, Color color = kWhite);
/// Wedges of light that fade outward.
void sunburst(Canvas& canvas, Point centre, double radius, int rays, Color color);
/// Darkens the corners of the box.
void vignette(Canvas& canvas, const Box& box, Color color);

/// Scatters grains of up to `radius`, each with part of the colour's opacity.
void speckle(Canvas& canvas, const Box& box, int count, Color color, Random& random, double radius = 1);
/// Paired dark and light lines running across the box; clip to the plank first.
void woodGrain(Canvas& canvas, const Box& box, Random& random, double strength = 0.3);
/// A twisted rope along the line.
void rope(Canvas& canvas, const Points& line, double width = 9);

}  // namespace assets
