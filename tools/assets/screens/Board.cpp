/*
 * Builds the wooden board, its signs, the records heading and the sun rays, and adds them to a
 * sheet. Places are given in the game's coordinates, with y rising from the bottom of the screen,
 * and `between` and `onScreen` turn them into the canvas's. Many pictures pass two boxes: the one
 * the game lays out and the one the drawing really covers. Signs share one routine that makes the
 * wood and lets the caller decorate the face.
 */
#include "assets/screens/Board.h"

#include "assets/props/Props.h"
#include "assets/props/Seascape.h"
#include "assets/screens/Backdrops.h"
#include "assets/screens/RowMarks.h"
#include "assets/screens/Screen.h"

namespace assets::screens {
namespace {

using namespace palette;
using enum Thing;

/// The statistics screen sets its title, columns and corner buttons against this box.
constexpr Box kBoardLayout = between(4, 1132, 604);
// Its top, at 904, is 28 below the foot of the sign, at 932. The ropes cross that gap.
constexpr Box kBoard = between(244, 904, 620);
constexpr Box kSign = between(932, 1042, 540);
/// It hangs from beyond the top of the screen.
constexpr Box kTallySign = between(926, 1180, 620);
constexpr Point kHeading = onScreen(320, 991);

constexpr int kRecordRows = 10;
// The rows go down from here by the pitch, so the tenth is centred on 824 - 9 * 58 = 302.
constexpr double kFirstRecordY = 824;
constexpr double kRecordPitch = 58;

/// A curling wave cut into each end of the sign.
void drawCarving(Canvas& canvas) {
    const Path wave(
        "M0 0 C6 -1 6 -11 -2 -12 C-16 -13 -18 8 -2 12 C14 16 26 0 44 4 M-16 24 C4 28 20 16 36 18");
    for (const double side : {-1.0, 1.0}) {
        // The sign of `side` mirrors the wave as well as placing it, so the two ends curl
        // symmetrically about the centre.
        const Path cut = wave.scaled(-side, 1).moved(kSign.centre() + Point(side * 214, -6));
        // A light copy 1.5 lower goes under the dark one and shows as a lit lower lip, which makes
        // the wave look cut in.
        canvas.stroke(cut.moved({0, 1.5}), {kWood.light, 0.6}, 4.5);
        canvas.stroke(cut, {kWood.dark, 0.8}, 4.5);
    }
}

// `onFace` draws in the canvas's own coordinates, not the box's, and is clipped to the face, so it
// can't mark the frame. It comes after the grain, which would otherwise run over it.
void drawSign(Canvas& canvas, const Box& box, const Drawing& onFace) {
    dropShadow(canvas, roundedRect(box, 30), 7);
    drawPlank(canvas, box, 30);
    const Path face = roundedRect(box.grown(-7), 24);
    hollow(canvas, face, {0x8C5428, 0x6C3C18, 0x2C1004}, 4);
    const auto clipped = canvas.clip(face);
    Random random(2);
    woodGrain(canvas, box, random, 0.3);
    onFace(canvas);
}

/// A slot for each of the nine tallies.
void drawTallySlots(Canvas& canvas) {
    for (const double y : {1066.0, 1016.0, 966.0}) {
        for (const double x : {128.0, 320.0, 512.0}) {
            // Columns are 192 apart and slots 176 wide, leaving 16 between them; rows are 50 apart
            // and slots 44 high, leaving 6.
            hollow(canvas, pill(Box::around(onScreen(x, y), 176, 44)), {0x5C3014, 0x48240C, 0x200C04}, 3);
        }
    }
}

void drawBoard(Canvas& canvas) {
    // Drawn first so that the board and the sign hide the rope ends, at 880 and 950.
    for (const double x : {110.0, 530.0}) rope(canvas, {onScreen(x, 950), onScreen(x, 880)}, 10);
    const Box inside = drawPanel(canvas, kBoard, 24);
    {
        const auto clipped = canvas.clip(roundedRect(inside, 24));
        const auto faint = canvas.layer(0.2);
        // The angle reaches 34 radians, about 5.4 turns, while the radius grows to 420. The turns
        // are therefore some 78 apart, well clear of the stroke's 30.
        const Path spiral =
            polyline(sample(400, [](double share) { return polar(420 * share, 34 * share); }));
        canvas.stroke(spiral.moved(inside.centre()), {0xE8B464, 0.7}, 30);
    }
    drawSign(canvas, kSign, drawCarving);
    drawProps(canvas, {{Bush, onScreen(44, 986), 34},
                       {Flower, onScreen(44, 988), 15},
                       {Bush, onScreen(596, 986), 34},
                       {Flower, onScreen(596, 988), 15},
                       {Bush, onScreen(26, 256), 34},
                       {Flower, onScreen(28, 258), 13},
                       {Bush, onScreen(614, 256), 34},
                       {Starfish, onScreen(612, 258), 20, 0.3}});
}

}  // namespace

void addBoard(Sheet& sheet) {
    sheet.draw("black.png", kScreen, kScreen, drawLagoonBackdrop);
    // The layout box is taller than the picture, which covers just 210 to 1050. Other things are
    // set against that box, so trimming it would move them.
    sheet.draw("game_dialog.png", kBoardLayout, between(210, 1050, 640), drawBoard);
}

void addTallyBoard(Sheet& sheet) {
    // Laid out as the whole screen, so it lands in the right place without an offset. The picture
    // stops at 1136, which cuts off the sign's top edge at 1180.
    sheet.draw("tally_board.png", kScreen, between(900, 1136, 640), [](Canvas& canvas) {
        drawSign(canvas, kTallySign, drawTallySlots);
        drawProps(canvas, {{Bush, onScreen(20, 1128), 38},
                           {Flower, onScreen(28, 1118), 14},
                           {Bush, onScreen(620, 1128), 38},
                           {Flower, onScreen(612, 1118), 14}});
    });
}

void addRecordsHeading(Sheet& sheet) {
    // The game places this by the heading alone. The strips lie outside that box but inside the
    // picture's, and move with the heading.
    sheet.draw("scoring.png", Box::around(kHeading, 440, 80), between(270, 1040, 560), [](Canvas& canvas) {
        drawText(canvas, "Arcade Top 20", kHeading,
                 {.size = 48, .top = 0xFFF9B0, .bottom = 0xFFB824, .outline = 0x3A1604});
        for (int row = 0; row < kRecordRows; ++row) {
            const double y = kFirstRecordY - row * kRecordPitch;
            // Strips are 49 high on a pitch of 58, which leaves 9 between them. The flag
            // alternates, starting with false.
            drawRowStrip(canvas, between(y - 25, y + 24, 510), row % 2 == 1);
        }
    });
}

void addSunRays(Sheet& sheet) {
    for (int number = 1; number <= 3; ++number) {
        // Half widths are 20, 30 and 40. The widest ray is 80 across at its foot, which leaves 15
        // on either side of the 110 box for the soft edge.
        const double halfWidth = 10.0 + 10 * number;
        sheet.draw(numbered("sun_lighting_", number, 3), 110, 480, [halfWidth](Canvas& canvas) {
            // Both ends of the gradient have the same colour and differ in opacity, so the ray
            // fades out downwards without changing hue.
            canvas.softFill(polygon({{0, -236}, {halfWidth, 236}, {-halfWidth, 236}}),
                            vertical(-240, 240, {{0xFFF8D0, 0.6}, {0xFFF8D0, 0.0}}), {4, {}});
        });
    }
}

}  // namespace assets::screens
