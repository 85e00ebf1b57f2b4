/*
 * Paints a bird from above by combining its row in kBirdSpecies with a pose. drawBird sets place
 * and size once, then layers tail, wings, body and head, so that each part hides the roots of
 * those before it. Each part moves the canvas to its own joint and draws in local axes, and the
 * move is undone when the holding object leaves scope. Paired parts are made for one side and
 * mirrored. The kind is used directly as an index, so it must be from 0 to 8.
 */
#include "assets/props/Bird.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Palette.h"
#include "assets/kit/Shapes.h"
#include "assets/kit/Svg.h"
#include "assets/props/BirdSpecies.h"
#include "assets/props/Turtle.h"

namespace assets {
namespace {

constexpr Color kPupil = 0x20243C;

/// From the origin along +x.
Path feather(double length, double width) {
    return svgOutline("bird#feather").scaled(length, width);
}

void drawFeather(Canvas& canvas, Point root, double angle, double length, double width, Color base, Color tip,
                 Color outline) {
    const auto placed = canvas.at(root, angle);
    // Pure base colour up to 40% of the length and pure tip colour from 80% on; for a feather 30
    // long, the blend lies between 12 and 24.
    outlined(canvas, feather(length, width), linear({}, {length, 0}, {{0.4, base}, {0.8, tip}}), outline,
             1.1);
    canvas.stroke(line({length * 0.3, 0}, {length * 0.82, 0}), {kWhite, 0.3}, 0.9);
}

/// The right wing, from the shoulder at the origin.
void drawWing(Canvas& canvas, const BirdSpecies& species, const BirdPose& pose) {
    constexpr int kFlightFeathers = 6;
    // Turns the wing about the shoulder. A positive sweep gives a negative angle, which swings the
    // right wing toward the head, by at most 0.55 radians.
    const auto swept = canvas.at({13, -3}, -pose.sweep * 0.55);
    // Applied inside the turn, so a raised or lowered wing shortens along its own length,
    // whichever way it is swept.
    const auto foreshortened = canvas.stretch(pose.spread * species.wingLength, 1.15);
    const Color outline = species.body.dark;
    for (int index = 0; index < kFlightFeathers; ++index) {
        const double outward = index / (kFlightFeathers - 1.0);
        // The innermost feather points back toward the tail at 1.35 radians and the outermost
        // almost straight out at 0.02. At index 3 and no sweep, outward is 0.6 and the angle 1.35
        // - 1.33 * 0.6 = 0.55. Sweep acts mostly on the outer feathers.
        const double fan = std::lerp(1.35, 0.02 - pose.sweep * 0.15, outward);
        drawFeather(canvas, {3 + 21 * outward, -3 - 8 * outward}, fan, 23 + 8 * outward, 11.5,
                    species.wingBand, mix(species.wingBand, species.wingTip, 0.35 + 0.65 * outward), outline);
    }
    // Laid on last to cover the roots of the flight feathers.
    const Path coverts = svgOutline("bird#coverts");
    solid(canvas, coverts, {species.wing.light, species.wing.base, outline},
          {.outline = 1.2, .bevel = 2, .shadow = 1.5});
}

void drawTail(Canvas& canvas, const BirdSpecies& species, double sway) {
    // The quarter turn makes +x point away from the head, so feathers and legs grow backward from
    // here.
    const auto placed = canvas.at({0, 17}, kPi / 2 + sway * 0.16);
    const Color outline = species.body.dark;
    // Cases call this for the outer feathers first, so that inner ones and a middle one lie on
    // top.
    const auto pair = [&](double angle, double length, double width, Color tip) {
        for (const double side : {-1.0, 1.0})
            drawFeather(canvas, {}, side * angle, length, width, species.wing.base, tip, outline);
    };
    switch (species.tail) {
        case Tail::Fan:
            pair(0.42, 24, 10, species.wingTip);
            drawFeather(canvas, {}, 0, 27, 11, species.wing.base, species.wingTip, outline);
            break;
        case Tail::Forked: pair(0.3, 36, 8, species.wingTip); break;
        case Tail::Streamers:
            pair(0.45, 30, 9, species.wingBand);
            pair(0.2, 41, 9, species.wingTip);
            drawFeather(canvas, {}, 0, 50, 10, species.body.base, species.wingBand, outline);
            break;
        case Tail::Legs:
            for (const double side : {-1.0, 1.0}) {
                const Path leg = svgOutline("bird#leg").scaled(1, side);
                canvas.stroke(leg, outline, 4);
                canvas.stroke(leg, species.wingBand, 2);
            }
            pair(0.25, 18, 10, species.wingBand);
            break;
    }
}

void drawBody(Canvas& canvas, const BirdSpecies& species) {
    const Path body = ellipse({0, 4}, species.girth, 23);
    solid(canvas, body, species.body, {.bevel = 3.5, .shadow = 1.5});
    if (species.bib.visible()) {
        // Keeps the blurred edge of the bib from spilling past the body.
        const auto clipped = canvas.clip(body);
        canvas.softFill(ellipse({0, 1}, species.girth * 0.68, 18), species.bib, {0.7});
    }
    for (const Point mark : {Point(-5, 7), Point(5, 7), Point(0, 13)}) {
        // The angles 0.3 and 2.84 lie evenly about a quarter turn, so each mark sags toward the
        // tail like the edge of a feather.
        canvas.stroke(arc(mark, 3.6, 0.3, 2.84), {species.body.dark, 0.4}, 1.1);
    }
}

/// Drawn from the front edge of the head.
void drawBeak(Canvas& canvas, const BirdSpecies& species) {
    const Path beak = svgOutline("bird#beak").scaled(species.beakSize.x, species.beakSize.y);
    solid(canvas, beak, species.beak, {.outline = 1.2, .bevel = 1.5});
    if (!species.beakTip.visible()) return;
    const auto clipped = canvas.clip(beak);
    // Centred one beak length ahead of the base, so it colours about the last 42% of the beak:
    // some 14 of the 34 units for the longest one. The clip cuts off the rest of the ellipse.
    canvas.fill(ellipse({0, -species.beakSize.y}, species.beakSize.x, species.beakSize.y * 0.42),
                species.beakTip);
}

void drawCrest(Canvas& canvas, const BirdSpecies& species) {
    for (const double side : {-1.0, 1.0}) {
        const auto mirrored = canvas.stretch(side, 1);
        if (species.crest == Crest::EarTufts) {
            solid(canvas, svgOutline("bird#ear-tuft"), species.wing, {1.2, 1.5});
        } else if (species.crest == Crest::Plumes) {
            for (const double angle : {0.25, 0.7, 1.15}) {
                // Roots lie 10 from the centre of the head, well under the head that is painted
                // next, and the plumes point outward and back.
                drawFeather(canvas, polar(10, angle), angle + 0.1, 17, 7, species.wingBand, species.wingTip,
                            species.body.dark);
            }
        }
    }
}

void drawFace(Canvas& canvas, const BirdSpecies& species, bool dazed) {
    const double radius = species.eyeRadius;
    for (const double side : {-1.0, 1.0}) {
        const Point eye(9.4 * side, -0.5);
        if (species.eyePatch.visible())
            canvas.fill(ellipse(eye, radius + 2.6, radius + 3.6), species.eyePatch);

        if (dazed) {
            outlined(canvas, circle(eye, radius + 0.6), kWhite, species.head.dark, 0.8);
            // The cross has arms of 1 unit, scaled to about half the radius: 2.5 for the usual
            // 4.8.
            canvas.stroke(Path("M-1 -1 L1 1 M1 -1 L-1 1").placed(eye, 0, radius * 0.52), kPupil, 1.7);
        } else {
            drawEye(canvas, eye, radius, {-0.3 * side, -1}, species.head.dark);
        }
    }
}

void drawHead(Canvas& canvas, const BirdSpecies& species, const BirdPose& pose) {
    if (species.neck > 0) {
        // Ends at y = -10 whatever its length, so it overlaps the body, whose front edge is at
        // -19. For a neck of 16 it starts at -38, just past the centre of the head at -35.
        solid(canvas, pill({-5.5, -22 - species.neck, 11, species.neck + 12}), species.head, {1.3, 2});
    }
    const auto placed =
        canvas.at({0, -19 - species.neck}, pose.dazed ? pose.tailSway * 0.25 : 0, species.headScale);
    drawCrest(canvas, species);
    solid(canvas, ellipse({}, 17.5, 16), species.head, {.outline = 1.4, .bevel = 2.5, .shadow = 2});
    drawFace(canvas, species, pose.dazed);
    // The head reaches to -16, so the beak starts 4.5 inside its edge and is drawn over it.
    const auto front = canvas.at({0, -11.5});
    drawBeak(canvas, species);
}

}  // namespace

void drawBird(Canvas& canvas, Point centre, double scale, int kind, const BirdPose& pose) {
    const BirdSpecies& species = kBirdSpecies[kind];
    const auto placed = canvas.at(centre, 0, scale * species.scale);
    drawTail(canvas, species, pose.tailSway);
    for (const double side : {1.0, -1.0}) {
        const auto mirrored = canvas.stretch(side, 1);
        drawWing(canvas, species, pose);
    }
    drawBody(canvas, species);
    drawHead(canvas, species, pose);
}

Tones birdPlumage(int kind) {
    // Just the wing tones, which drawWing gives the coverts and drawTail most feather bases; the
    // band and tip colours are left out.
    return kBirdSpecies[kind].wing;
}

}  // namespace assets
