#include "assets/screens/Board.h"

#include "assets/props/Props.h"
#include "assets/screens/Backdrops.h"
#include "assets/screens/Scenery.h"
#include "assets/screens/Screen.h"

namespace assets::screens {
namespace {

using namespace palette;
using enum Thing;

/// The statistics screen sets its title, columns and corner buttons against this box.
constexpr Box kBoardLayout = between(4, 1132, 560);
constexpr Box kBoard = between(244, 904, 620);
constexpr Box kSign = between(936, 1042, 540);
constexpr Point kHeading = onScreen(320, 991);

constexpr int kRecordRows = 10;
constexpr double kFirstRecordY = 824;
constexpr double kRecordPitch = 58;

void drawBoard(Canvas& canvas) {
    for (const double x : {110.0, 530.0}) rope(canvas, {onScreen(x, 950), onScreen(x, 880)}, 10);
    const Box inside = drawPanel(canvas, kBoard, 24);
    {
        const auto clipped = canvas.clip(roundedRect(inside, 24));
        const auto faint = canvas.layer(0.2);
        const Path spiral =
            polyline(sample(400, [](double share) { return polar(420 * share, 34 * share); }));
        canvas.stroke(spiral.moved(inside.centre()), {0xE8B464, 0.7}, 30);
    }
    dropShadow(canvas, roundedRect(kSign, 30), 7);
    drawPlank(canvas, kSign, 30);
    {
        const Path face = roundedRect(kSign.grown(-7), 24);
        hollow(canvas, face, {0x8C5428, 0x6C3C18, 0x2C1004}, 4);
        const auto clipped = canvas.clip(face);
        Random random(2);
        woodGrain(canvas, kSign, random, 0.2);
    }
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
    sheet.draw("game_dialog.png", kBoardLayout, between(210, 1050, 640), drawBoard);
}

void addRecordsHeading(Sheet& sheet) {
    sheet.draw("scoring.png", Box::around(kHeading, 440, 80), between(270, 1040, 560), [](Canvas& canvas) {
        drawText(canvas, "Arcade Top 20", kHeading,
                 {.size = 54, .top = 0xFFF9B0, .bottom = 0xFFB824, .outline = 0x3A1604});
        for (int row = 0; row < kRecordRows; ++row) {
            const double y = kFirstRecordY - row * kRecordPitch;
            const Tones tones =
                row % 2 == 0 ? Tones{0x34ACE0, 0x1878C0, kNavy} : Tones{0x58C8E8, 0x2C9CD4, kNavy};
            solid(canvas, pill(between(y - 25, y + 24, 510)), tones, {.outline = 1.2, .shadow = 1.5, .highlight = 0.35});
        }
    });
}

void addSunRays(Sheet& sheet) {
    for (int number = 1; number <= 3; ++number) {
        const double halfWidth = 10.0 + 10 * number;
        sheet.draw(numbered("sun_lighting_", number, 3), 110, 480, [halfWidth](Canvas& canvas) {
            canvas.softFill(polygon({{0, -236}, {halfWidth, 236}, {-halfWidth, 236}}),
                            vertical(-240, 240, {{0xFFF8D0, 0.6}, {0xFFF8D0, 0.0}}), {4, {}});
        });
    }
}

}  // namespace assets::screens
