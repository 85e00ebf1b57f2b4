// The pictures of the runner. The game shows them at half their size, and places them by their edges.
#include "assets/props/Props.h"
#include "assets/runner/Ground.h"
#include "assets/runner/Hero.h"
#include "assets/runner/Horizon.h"
#include "assets/runner/Screens.h"

namespace assets::runner {
namespace {

constexpr int kQuality = 90;

// The runner's pictures go through here, apart from the star, and take `kQuality` unless the
// caller passes another.
void save(const std::string& name, const Box& box, const Drawing& drawing, int quality = kQuality) {
    saveDenseDrawing(name, box, drawing, quality, 1);
}

void makeHorizon() {
    save("back_1.png", {0, 0, kScreen.width, kFootY}, drawFarView);
    // Starts 12 above the foot line, where the far view ends, so the two overlap. It runs from 524
    // to 660, 20 past the screen's lower edge.
    save("back_5.png", {0, kFootY - 12, kScreen.width, 136}, drawNearWater);
}

/// The game stands one picture on the foot of the column and hangs another from it. Lossless, or the joins
/// would show.
void saveLand(const std::string& upper, const std::string& lower, double length, LandEnd leftEnd) {
    // One drawing serves both pictures, so they match along the cut. The upper box ends at y 0 and
    // the lower one begins there, with no row shared or lost.
    const auto land = [=](Canvas& canvas) { drawLand(canvas, length, leftEnd); };
    save(upper, {-length, -130, length, 130}, land, kLossless);
    save(lower, {-length, 0, length, 54}, land, kLossless);
}

void makeCourse() {
    // The upper and lower numbers cross: 1 goes with 4, and 2 with 3. The shore piece is 26
    // narrower than a full column.
    saveLand("road_1.png", "road_4.png", kColumnWidth - 26, LandEnd::Shore);
    saveLand("road_2.png", "road_3.png", kColumnWidth, LandEnd::Cut);
    // Unlike the land, the jetty and the footbridge run right from the origin, so their boxes
    // start at x 0.
    save("road_5.png", {0, -130, kColumnWidth, 130}, drawJetty);
    save("footbridge.png", {0, -130, 96, 130}, [](Canvas& canvas) { drawFootbridge(canvas, 96); });
    // The palm's foot is the origin, on the lower edge of the box, so the picture can be stood on
    // the ground by that edge.
    save("back_2.png", {-116, -210, 232, 210}, [](Canvas& canvas) { drawStandingPalm(canvas, {}); });
    save("enemy.png", {-44, -42, 88, 74}, [](Canvas& canvas) { drawCrab(canvas, {}); });
    // Shown at a quarter of its size, so it is fine enough as it is.
    savePicture("star.png", renderCentered(220, 220, [](Canvas& canvas) {
                    // Drawn before the doubling, so its 110 is the true reach and just fills the
                    // 220 box. The star and the sparkle after it are doubled: 34 becomes 68, and
                    // the sparkle lands at (52, -52).
                    glow(canvas, {}, 110, {0xFFF8B0, 0.9});
                    const auto enlarged = canvas.at({}, 0, 2);
                    drawGoldStar(canvas, {}, 34);
                    sparkle(canvas, {26, -26}, 11);
                }));
}

void makeHero() {
    constexpr int kRunPictures = 6;
    // One box for the running, jumping and hurt pictures keeps the hero from shifting when the
    // game swaps them.
    const Box box = centred(210, 210);
    // The stride is cut into six equal steps, from 0 to 5/6, and stops short of 1. The `1.0`
    // matters: whole-number division would give 0 for all six.
    for (int index = 0; index < kRunPictures; ++index) {
        save(numbered("s_", index + 1), box,
             [index](Canvas& canvas) { drawRunningHero(canvas, 1.0 * index / kRunPictures); });
    }
    save("s_jump.png", box, drawJumpingHero);
    save("s_hurt.png", box, drawHurtHero);
}

void makeScore() {
    save("score.png", centred(144, 56), [](Canvas& canvas) {
        drawText(canvas, "Score", {66, 0},
                 {.size = 36,
                  .top = palette::kGold.light,
                  .bottom = palette::kGold.base,
                  .outline = palette::kNavy,
                  .align = Align::Right});
    });
    // The zero comes last, in the tenth cell, so a digit's cell is not its value. The strip is 10
    // cells of 26, 260 wide.
    constexpr std::string_view kDigits = "1234567890";
    constexpr Box kCell(0, 0, 26, 31);
    save("shu.png", {0, 0, kCell.width * kDigits.size(), kCell.height}, [&](Canvas& canvas) {
        // `place` carries the position from cell to cell, with x going 13, 39 and so on to 247.
        // The canvas shift made from it ends with each turn of the loop, so shifts don't add up.
        for (Point place = kCell.centre() - Point(0, 0.8); const char digit : kDigits) {
            const auto placed = canvas.at(place);
            const auto widened = canvas.stretch(1.25, 1);
            // The view is given a length of 1 because a single character has no terminator after
            // it.
            drawText(canvas, {&digit, 1}, {}, labelStyle(29, palette::kNavy));
            place.x += kCell.width;
        }
    });
}

using ButtonDrawing = std::function<void(Canvas&, ButtonState)>;

// Saves a normal "A" picture and a selected "B" one in the same box, so the two can be swapped
// without the button moving.
void saveButton(const std::string& stem, const Box& box, const ButtonDrawing& drawing) {
    save(stem + "A.png", box, [&](Canvas& canvas) { drawing(canvas, ButtonState::Normal); });
    save(stem + "B.png", box, [&](Canvas& canvas) { drawing(canvas, ButtonState::Selected); });
}

void saveMenuEntry(const std::string& stem, const Tones& tones, std::string_view label) {
    saveButton(stem, centred(300, 80), [&](Canvas& canvas, ButtonState state) {
        // The pill is 14 less than the box in height. Lifting it by 2 leaves 5 above and 9 below.
        const auto lifted = canvas.at({0, -2});
        drawPillButton(canvas, 284, 66, tones, label, state);
    });
}

void makeButtons() {
    saveMenuEntry("newGame", palette::kGreen, "New Game");
    saveMenuEntry("continue", palette::kOrange, "Continue");
    saveMenuEntry("about", palette::kBlue, "About");
    saveButton("back", centred(80, 80), [](Canvas& canvas, ButtonState state) {
        drawRoundButton(canvas, 31, palette::kOrange, iconPath(Icon::Back), state);
    });
    saveButton("sound-on-", centred(104, 104), [](Canvas& canvas, ButtonState state) {
        drawRoundButton(canvas, 40, palette::kBlue, iconPath(Icon::Sound), state);
    });
    saveButton("sound-off-", centred(104, 104), [](Canvas& canvas, ButtonState state) {
        drawRoundButton(canvas, 40, palette::kGrey, iconPath(Icon::Sound), state);
        // Drawn last so that the bar lies across the icon. The box and radius match the sound-on
        // button's, so the pair can change places.
        solid(canvas, pill(centred(60, 7)).placed({0, -2}, -kPi / 4), palette::kRed, {.bevel = 1.5});
    });
    // This one has a single state and a plain name, and doesn't clash with the "backA.png" and
    // "backB.png" saved above.
    save("back.png", centred(256, 112),
         [](Canvas& canvas) { drawPillButton(canvas, 230, 84, palette::kOrange, "Back"); });
}

void makeWords() {
    save("gameover.png", centred(540, 300), drawGameOver);
    save("about.png", {-170, -44, 340, 88}, [](Canvas& canvas) {
        drawText(canvas, "About", {0, 2}, headlineStyle(62, palette::kGold));
    });
    // The game gives the board a quarter turn clockwise.
    const auto onItsSide = [](Canvas& canvas) {
        // With y pointing down, a negative angle turns anticlockwise and cancels the game's turn.
        // The board of 690 by 510 then stands 510 wide and 690 high, within the 620 by 900 box.
        const auto turned = canvas.at({}, -kPi / 2);
        drawAboutBoard(canvas);
    };
    save("tb.png", centred(620, 900), onItsSide);
}

void makeTitle() {
    save("MainMenu.png", kScreen, drawTitle);
}

}  // namespace
}  // namespace assets::runner

// Pairs a group's name with the function that makes its pictures. A new function has to be listed
// here to be run. None of them needs another to have run first, and the result of `runGroup`
// becomes the exit status.
int main(int argc, char** argv) {
    using namespace assets::runner;
    return assets::runGroup(argc, argv,
                            {{"title", makeTitle},
                             {"horizon", makeHorizon},
                             {"course", makeCourse},
                             {"hero", makeHero},
                             {"score", makeScore},
                             {"buttons", makeButtons},
                             {"words", makeWords}});
}
