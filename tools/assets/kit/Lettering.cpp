/*
 * Sets text in a style: the text is shrunk to its allowed width, turned into one path round the
 * origin and painted in layers from rim to face. Style measures such as weight, outline and depth
 * are fractions of the size, so they shrink along with the letters. Straight, arched and
 * stand-alone text share the same path and painting steps, and differ in how the path is bent or
 * the canvas is sized.
 */
#include "assets/kit/Lettering.h"

#include "assets/kit/Palette.h"

namespace assets {
namespace {

constexpr double kRimWidth = 0.055;

// Width grows in proportion to size, so one division is enough: size 40 and width 300 with a limit
// of 150 give size 20. Clearing the limit keeps a fitted style from being shrunk again.
TextStyle fitted(std::string_view text, TextStyle style) {
    const double width = style.face().width(text, style.size, style.tracking);
    if (style.maxWidth > 0 && width > style.maxWidth) style.size *= style.maxWidth / width;
    style.maxWidth = 0;
    return style;
}

void drawExtruded(Canvas& canvas, const Path& shapes, Color color, double width, double depth) {
    // The furthest copy comes first and the unmoved one last; the copy halfway fills the side
    // between them.
    for (const double share : {1.0, 0.5, 0.0}) {
        const Path moved = shapes.moved({0, depth * share});
        canvas.stroke(moved, color, width);
        canvas.fill(moved, color);
    }
}

}  // namespace

TextStyle labelStyle(double size, Color outline) {
    return {.size = size, .bottom = 0xFFF3D6, .outline = outline};
}

TextStyle headlineStyle(double size, const Tones& tones) {
    return {.size = size, .top = tones.light, .bottom = tones.base, .outline = tones.dark, .rim = kWhite};
}

void drawLetterShapes(Canvas& canvas, const Path& shapes, const TextStyle& style) {
    const double size = style.size;
    const double weight = style.weight * size;
    // Outline and rim are measured per side, so they count twice in a stroke width. At size 100,
    // weight 0.02 and outline 0.05 give 2 + 10 = 12, and a rim makes it 23.
    const double outlineWidth = weight + 2 * style.outlineWidth * size;
    if (style.rim.visible()) {
        const double rimWidth = outlineWidth + 2 * kRimWidth * size;
        canvas.softFill(shapes, {palette::kShadow, 0.45},
                        {size * 0.05, {size * 0.03, size * 0.13}, rimWidth / 2});
        drawExtruded(canvas, shapes, style.rim, rimWidth, style.depth * size);
    }
    if (style.outline.visible())
        drawExtruded(canvas, shapes, style.outline, outlineWidth, style.depth * size);

    const double half = style.face().capHeight(size) / 2;
    // The gradient is tied to the height of capitals, not to the bounds of the shapes, so words
    // with and without descenders are shaded alike. With no visible bottom colour the face is
    // plain.
    const Paint face =
        vertical(-half * 0.8, half, {style.top, style.bottom.visible() ? style.bottom : style.top});
    canvas.fill(shapes, face);
    if (weight > 0) canvas.stroke(shapes, face, weight);
    if (style.rim.visible()) {
        canvas.innerShadow(shapes, {kWhite, 0.7}, {size * 0.008, {size * 0.012, size * 0.024}});
    }
}

Path textPath(std::string_view text, const TextStyle& style) {
    const double size = fitted(text, style).size;
    // The align value counts half widths: 0 starts the text at the origin, 1 centres it and 2 ends
    // it there. Moving the baseline down by half the cap height centres capitals vertically.
    const double lead = textWidth(text, style) * static_cast<int>(style.align) / 2;
    return style.face().outline(text, size, style.tracking).moved({-lead, style.face().capHeight(size) / 2});
}

double textWidth(std::string_view text, const TextStyle& style) {
    return style.face().width(text, fitted(text, style).size, style.tracking);
}

void drawText(Canvas& canvas, std::string_view text, Point position, const TextStyle& style) {
    const auto placed = canvas.at(position);
    // textPath does its own fitting, but drawLetterShapes uses the size as given and so needs the
    // fitted style.
    drawLetterShapes(canvas, textPath(text, style), fitted(text, style));
}

void drawArchedText(Canvas& canvas, std::string_view text, Point position, double radius,
                    const TextStyle& style) {
    // x becomes a distance along a circle centred `radius` below the origin, which itself stays
    // put. At radius 200, x = 100 turns by 0.5 radians and the ends of the line drop; a negative
    // radius bends them up. It must not be 0.
    const Path bent = textPath(text, style).warped([radius](Point point) {
        return Point(0, radius) + polar(radius - point.y, point.x / radius - kPi / 2);
    });
    const auto placed = canvas.at(position);
    drawLetterShapes(canvas, bent, fitted(text, style));
}

Picture renderText(std::string_view text, const TextStyle& style) {
    TextStyle centred = fitted(text, style);
    centred.align = Align::Centre;
    const Box ink = textPath(text, centred).bounds();
    const double margin =
        2 + centred.size * (style.weight + style.outlineWidth + (style.rim.visible() ? 0.3 : style.depth));
    // The larger side is used for both, so the origin stays in the middle. From -30 to 41.5 with
    // margin 5, 46.5 rounds up to 47 and the span is 94, an even number.
    const auto span = [margin](double low, double high) {
        return 2 * static_cast<int>(std::ceil(std::max(-low, high) + margin));
    };
    return renderCentered(span(ink.x, ink.right()), span(ink.y, ink.bottom()),
                          [&](Canvas& canvas) { drawText(canvas, text, {}, centred); });
}

}  // namespace assets
