// The birds' frames: flapping, gliding and caught in a bubble; and the hearts of those that take several
// hits.
#include "assets/kit/Kit.h"
#include "assets/pieces/Pieces.h"
#include "assets/props/Bird.h"

namespace assets::pieces {
namespace {

/// A shot hits within 0.65 of this box.
constexpr Box kBirdBox = centred(108, 108);
// Reaches 84 from the centre, enough for loose feathers that drift out to 70.
constexpr Box kBirdExtent = centred(168, 168);
constexpr int kCaughtFrames = 4;

struct FrameCounts {
    int flight;
    int wingBeats;  ///< In one run of the flight frames.
    int glide;
};

// Indexed by kind. Kind 0 has no glide frames, so its glide series is empty.
constexpr FrameCounts kFrameCounts[kBirdKinds] = {
    {3, 1, 0}, {9, 2, 3}, {9, 2, 3}, {9, 2, 3}, {9, 2, 3}, {9, 2, 3}, {9, 2, 3}, {9, 2, 2}, {9, 2, 3},
};

// The half turn is applied here and not in the pose; drawCaught adds the same kPi, so a bird keeps
// its heading when it is caught.
void drawFlying(Canvas& canvas, int kind, const BirdPose& pose) {
    const auto aloft = canvas.shadowed({0x1C2850, 0.3}, {3.5, {0, -5}});
    const auto headingDown = canvas.at({}, kPi);
    drawBird(canvas, {}, 1, kind, pose);
}

// The spread runs a quarter cycle apart from the sweep: phase 0 gives a sweep of -0.1 and a spread
// of 1, phase 0.25 gives 0.7 and 0.87. Whole phases give the same pose, so the series loops.
BirdPose flapping(double phase) {
    const double angle = phase * kTurn;
    return {.sweep = 0.8 * std::sin(angle) - 0.1,
            .spread = 0.87 + 0.13 * std::cos(angle),
            .tailSway = 0.6 * std::sin(angle)};
}

BirdPose gliding(double phase) {
    return {.sweep = 0.08 * std::cos(phase * kTurn), .spread = 1.02, .tailSway = std::sin(phase * kTurn)};
}

void drawBubble(Canvas& canvas, double radius) {
    const Path bubble = circle({}, radius);
    // Nearly clear in the middle, because the bubble is painted over the bird.
    canvas.fill(
        bubble,
        radial({}, radius, {{0.55, Color(0xC8F4FF, 0.08)}, {0.88, Color(0x80DCFF, 0.4)}, {0xE8B0FF, 0.75}}));
    canvas.stroke(bubble, {0x2C84D0, 0.7}, 3);
    // Narrower than the blue stroke beneath, which leaves a blue rim of 0.7 on both sides of the
    // white.
    canvas.stroke(bubble, kWhite, 1.6);
    canvas.stroke(arc({}, radius - 7, 3.5, 4.3), {kWhite, 0.9}, 4);
    canvas.stroke(arc({}, radius - 6, 0.4, 1.1), {kWhite, 0.55}, 2.2);
}

void drawLooseFeathers(Canvas& canvas, int kind, double progress) {
    const Path feather("M-8 0 C-3 -5 5 -5 9 0 C5 4 -3 4 -8 0 Z");
    for (int index = 0; index < 6; ++index) {
        const double angle = index * kTurn / 6 + 0.4 + progress * 0.35;
        // As progress goes from 0 to 1 the pieces move from 50 to 70 out and shrink from 1.1 to
        // 0.75.
        const auto placed =
            canvas.at(polar(50 + 20 * progress, angle), angle + progress * 2, 1.1 - 0.35 * progress);
        if (index % 2 == 0) {
            solid(canvas, star({}, 8), palette::kGold, {.outline = 1, .bevel = 1});
        } else {
            solid(canvas, feather, birdPlumage(kind), {.outline = 0.9, .bevel = 0});
            canvas.stroke(line({-11, 0}, {5, 0}), birdPlumage(kind).dark, 0.9);
        }
    }
}

void drawCaught(Canvas& canvas, int kind, int frame) {
    // The four frames give 0, 1/3, 2/3 and 1; the 1.0 keeps the division from truncating.
    const double progress = frame / (kCaughtFrames - 1.0);
    const double wobble = frame % 2 == 0 ? 1 : -1;
    // The first frame shows this burst in place of the bubble, which appears from the second frame
    // on.
    if (frame == 0) canvas.fill(star({}, 66, 10, 0.6, 0.05), radial({}, 66, {kWhite, kWhite, 0xFFE870}));
    {
        // The turn is confined to this block, so that the bubble and the feathers do not tumble
        // with the bird.
        const auto tumbling = canvas.at({}, kPi + 0.22 * wobble);
        drawBird(canvas, {}, 0.92 - 0.14 * progress, kind,
                 {.sweep = 0.9 - 1.9 * progress,
                  .spread = 0.85 - 0.2 * progress,
                  .tailSway = wobble,
                  .dazed = true});
    }
    if (frame > 0) {
        const auto wobbling = canvas.stretch(1 + 0.04 * wobble, 1 - 0.04 * wobble);
        drawBubble(canvas, 62 - 8 * progress);
    }
    drawLooseFeathers(canvas, kind, progress);
}

/// Worn on the bird's back, and turned with it.
void drawHearts(Canvas& canvas, int lives, int fullLives) {
    constexpr double kPitch = 15;
    const auto placed = canvas.at({0, -13});
    outlined(canvas, pill(centred(fullLives * kPitch + 6, 18)), {palette::kNavy, 0.92}, kWhite, 1.3);
    for (int life = 0; life < fullLives; ++life) {
        // Centres the row for odd and even counts: three lives sit at -15, 0 and 15, two at -7.5
        // and 7.5. Dividing by 2.0 keeps the half step that an even count needs.
        const Path shape = heart({(life - (fullLives - 1) / 2.0) * kPitch, 0}, 6.2);
        // Lost lives stay as faint hearts, so the full number can still be read.
        canvas.fill(shape, life < lives ? vertical(-6, 6, {0xFFA8B4, 0xFF2C54}) : Paint(kWhite, 0.25));
    }
}

void addKind(Sheet& sheet, int kind) {
    const FrameCounts counts = kFrameCounts[kind];
    // Frames are drawn from 0 but named from 1, and a count of 0 adds nothing.
    const auto addSeries = [&](const char* series, int count, const std::function<void(Canvas&, int)>& draw) {
        for (int frame = 0; frame < count; ++frame) {
            sheet.draw(numbered("bird_" + colorLetter(kind) + series, frame + 1, 3), kBirdBox, kBirdExtent,
                       [&](Canvas& canvas) { draw(canvas, frame); });
        }
    };
    // The frame arrives as a double so that the phase keeps its fraction: frame 1 of 9 with two
    // wing beats gives 2/9, where integers would give 0.
    addSeries("_feixiang_", counts.flight, [&](Canvas& canvas, double frame) {
        drawFlying(canvas, kind, flapping(frame * counts.wingBeats / counts.flight));
    });
    // With no glide frames the drawing is never called, so the division by zero does not arise.
    addSeries("_huaxiang_", counts.glide,
              [&](Canvas& canvas, double frame) { drawFlying(canvas, kind, gliding(frame / counts.glide)); });
    addSeries("_beibu_", kCaughtFrames, [&](Canvas& canvas, int frame) { drawCaught(canvas, kind, frame); });
}

}  // namespace

void addBirds(Sheet& sheet) {
    for (int kind = 0; kind < kBirdKinds; ++kind) addKind(sheet, kind);
    // fullLives steps along with the words, so their order matters: "two" goes with 2 and "five"
    // with 5. Each word gets one picture per remaining life, 14 in all.
    for (int fullLives = 2; const std::string word : {"two", "three", "four", "five"}) {
        for (int lives = 1; lives <= fullLives; ++lives) {
            sheet.draw(numbered(word + "_life_", lives), 88, 48,
                       [&](Canvas& canvas) { drawHearts(canvas, lives, fullLives); });
        }
        ++fullLives;
    }
}

}  // namespace assets::pieces
