/*
 * Draws buttons as a shadowed underside, a rim and a face, with a label or sign on top. drawBody()
 * places the first two by state and returns the face's box; the rest is laid out from that box, so
 * it moves along when the button is pressed. Inner measures are for a height of 80, which the draw
 * functions scale to the size asked for. The picture functions leave a margin round the button and
 * raise it a little to make room for the shadow.
 */
#include "assets/kit/Buttons.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Lettering.h"
#include "assets/kit/Palette.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

/// Every button is drawn this high and scaled.
constexpr double kHeight = 80;
constexpr double kThickness = 6;
/// The share of a picture's height that the button takes, leaving room for its outline and shadow.
constexpr double kPictureShare = 0.82;
constexpr Tones kUnderside{0xB87A38, 0xA86A30, 0x66381A};

// A pressed face mixes light with base and base with dark, but keeps dark itself, so the label or
// sign does not change colour.
Tones faceTones(const Tones& tones, ButtonState state) {
    if (state == ButtonState::Disabled) return palette::kGrey;
    if (state == ButtonState::Normal) return tones;
    return {mix(tones.light, tones.base, 0.55), mix(tones.base, tones.dark, 0.2), tones.dark};
}

/// Draws the underside and the rim, and returns the box of the face.
Box drawBody(Canvas& canvas, double width, ButtonState state) {
    const bool pressed = state == ButtonState::Selected;
    // Shifted down by half the thickness, so that underside and raised rim together are centred on
    // the origin: their centres lie at y = 3 and y = -3. Pressed, the rim's centre comes down to
    // 1.5.
    const Box underside = Box::around({0, kThickness / 2}, width, kHeight);
    const Box rim = underside.moved({0, pressed ? -1.5 : -kThickness});
    solid(canvas, pill(underside), kUnderside, {.outline = 2, .bevel = 0, .shadow = pressed ? 1.5 : 3});
    solid(canvas, pill(rim), palette::kCream, {.outline = 1.6, .bevel = 2});
    return rim.grown(-7);
}

void drawRipples(Canvas& canvas, const Box& face, Color color) {
    // Held to the end of the function, so the bubbles are cut off at the face's edge as well as
    // the waves.
    const auto clipped = canvas.clip(pill(face));
    for (const double level : {11.0, 21.0}) {
        // About one point for every 3 units of width. Adding the level to the sine's phase keeps
        // the two crests from running parallel.
        const Points crest = sample(static_cast<int>(face.width / 3), [&](double share) {
            const double x = face.x + face.width * share;
            return Point(x, face.centre().y + level + 4 * std::sin(x / 13 + level));
        });
        // Each wave is filled down to the face's bottom, so the part below the second crest is
        // painted twice and comes out stronger.
        canvas.fill(polyline(crest).lineTo({face.right(), face.bottom()}).lineTo({face.x, face.bottom()}),
                    {color, 0.22});
    }
    const Point end(face.right(), face.centre().y);
    canvas.stroke(circle(end + Point(-17, 9), 4.2) + circle(end + Point(-11, -2), 2.4) +
                      circle(end + Point(-26, 19), 2),
                  {kWhite, 0.5}, 1.2);
}

}  // namespace

void drawPillButton(Canvas& canvas, double width, double height, const Tones& tones, std::string_view label,
                    ButtonState state) {
    // The width is divided by the same scale: 400 by 160 is drawn as 200 by 80 at scale 2.
    const double scale = height / kHeight;
    const auto scaled = canvas.at({}, 0, scale);
    const Tones colors = faceTones(tones, state);
    const Box face = drawBody(canvas, width / scale, state);
    solid(canvas, pill(face), colors, {.bevel = 5, .highlight = 0.4});
    drawRipples(canvas, face, colors.light);
    gloss(canvas, pill({face.x + 16, face.y + 5, face.width - 32, 26}));
    glint(canvas, {face.x + 22, face.y + 14}, 8);

    TextStyle style = labelStyle(43, colors.dark);
    style.maxWidth = face.width - 44;
    drawText(canvas, label, face.centre() - Point(0, 2), style);
}

void drawRoundButton(Canvas& canvas, double radius, const Tones& tones, const Path& sign, ButtonState state) {
    const auto scaled = canvas.at({}, 0, 2 * radius / kHeight);
    const Tones colors = faceTones(tones, state);
    const Box face = drawBody(canvas, kHeight, state);
    // From here on the origin is the face's centre, which the gloss, the arc and the sign are
    // measured from.
    const auto centred = canvas.at(face.centre());
    solid(canvas, circle({}, face.width / 2), colors, {.bevel = 4, .highlight = 0.35});
    gloss(canvas, ellipse({0, -15}, 24, 15));
    canvas.stroke(arc({}, 28, 3.65, 4.15), {kWhite, 0.9}, 3);
    drawSign(canvas, sign, colors.dark);
}

Picture pillButton(int width, int height, const Tones& tones, std::string_view label, ButtonState state) {
    return renderCentered(width, height, [&](Canvas& canvas) {
        // The margin comes from the height alone and is taken off both sides, so it is equal all
        // round: 300 by 100 leaves a button of 282 by 82, raised by 2.25.
        const double margin = height * (1 - kPictureShare);
        const auto lifted = canvas.at({0, -margin / 8});
        drawPillButton(canvas, width - margin, height - margin, tones, label, state);
    });
}

Picture roundButton(int size, const Tones& tones, const Path& sign, ButtonState state) {
    return renderCentered(size, size, [&](Canvas& canvas) {
        // The same margin and lift as for a pill: size 100 gives a radius of 41, raised by 2.25.
        const auto lifted = canvas.at({0, -size * (1 - kPictureShare) / 8});
        drawRoundButton(canvas, size * kPictureShare / 2, tones, sign, state);
    });
}

Picture roundButton(int size, const Tones& tones, Icon icon, ButtonState state) {
    return roundButton(size, tones, iconPath(icon), state);
}

}  // namespace assets
