/*
 * Draws what is shown when a game ends: backdrops, a board, banners and figures, and some frames
 * for a shared sheet. The pictures for winning and losing go through the same helpers and differ
 * in theme, colours, mood and extras, so a change to a helper shows in both. Backdrops are laid
 * out in screen pixels from the top left corner, the other pictures round their own centre. The
 * save calls write pictures under their own names, while the sheet's frames are added to a sheet
 * that the caller saves.
 */
#include "assets/dizhu/Costumes.h"
#include "assets/dizhu/Deck.h"
#include "assets/dizhu/Figures.h"
#include "assets/dizhu/Screens.h"
#include "assets/props/Props.h"
#include "assets/props/Seascape.h"

namespace assets::dizhu {
namespace {

using namespace palette;
using enum Thing;

// The saved backdrops measure 1372 by 772 px, which is 1920 by 1080 divided by 1.4 and rounded up.
constexpr double kBackdropScale = 1.4;
/// Where the game stands the player's figure on the screen.
constexpr Point kFigure{400, 580};
// A figure of about 220 by 270 px grows to about 550 by 675, which leaves a margin in its picture
// of 620 by 860.
constexpr double kFigureScale = 2.5;
constexpr int kBoardWidth = 1120;
constexpr int kBoardHeight = 720;

// Both backdrops share this scene, and the theme alone turns it from day to night. The outlines
// run past the screen's edges, so no shore line shows there.
void drawShore(Canvas& canvas, const Theme& theme) {
    const Points shore = {{-160, 760}, {160, 690},   {480, 680},  {820, 780},  {1300, 860},
                          {2080, 820}, {2200, 1240}, {960, 1400}, {-280, 1200}};
    const Points corner = {{1740, -30}, {1840, -120}, {2060, -60}, {2040, 160}, {1860, 130}};
    drawSeascape(canvas, kScreen, {.islands = {shore, corner}}, theme);
    drawProps(canvas,
              {{Palm, {1900, 10}, 140},
               {Boat, {900, 70}, 64, -0.2},
               {Fish, {1560, 70}, 19, 0.2},
               {Fish, {1516, 96}, 15, 0.1},
               {Skerry, {50, 590}, 30},
               {Palm, {20, 1030}, 170},
               {Palm, {1900, 1060}, 140},
               {Crab, {820, 990}, 48, 0.1},
               {Starfish, {300, 1000}, 30, 0.4},
               {Shell, {560, 1020}, 22, -0.4},
               {Shell, {1120, 1010}, 19, 0.5},
               {Starfish, {1560, 1000}, 26, -0.3}},
              theme);
}

void drawConfetti(Canvas& canvas) {
    constexpr Tones kColors[] = {kPink, kGold, kGreen, kViolet, kOrange};
    Random random(4);
    for (int piece = 0; piece < 110; ++piece) {
        // Every third piece is a star, which makes 37 stars and 73 paper strips out of 110. The
        // box below ends at y = 620, so the pieces' centres stay in the upper part of the screen.
        const Path shape = piece % 3 == 0 ? star({}, 15) : roundedRect(Box::around({}, 22, 11), 3);
        const Point place = random.inside({0, 0, kScreen.width, 620});
        solid(canvas, shape.placed(place, random.angle()), random.pick(kColors), {.outline = 1, .bevel = 0});
    }
}

/// In the board's own coordinates, which run up from its bottom left corner.
Point onBoard(double x, double y) {
    // Moves the origin to the centre and turns y over, as the canvas counts downwards. The point
    // (476, 400) becomes (-84, -40), and the board's middle (560, 360) becomes (0, 0).
    return {x - kBoardWidth / 2.0, kBoardHeight / 2.0 - y};
}

void drawBoard(Canvas& canvas) {
    const Box inside = drawPanel(canvas, Box::around({0, 14}, kBoardWidth - 50, kBoardHeight - 80), 32);
    // The rows are 80 px apart and 66 high, so 14 px stay free between them. The top one, at y =
    // 400, gets brighter tones; if its height changes here, the comparison below must change too.
    for (const double y : {400, 320, 240}) {
        const Tones tones =
            y == 400 ? Tones{0xFFF8C8, 0xFFE890, kGold.dark} : Tones{0xFFF4D8, 0xF8E4B8, kSand.dark};
        hollow(canvas, pill(Box::around(onBoard(476, y), 756, 66)), tones, 2);
    }
    drawBean(canvas, onBoard(768, 480), 24);
    for (const double side : {-1.0, 1.0}) {
        const int first = side < 0 ? 0 : 2;
        for (int suit = first; suit < first + 2; ++suit) {
            // Suits 0 and 1 go to the left at x = 210 and 290, suits 2 and 3 to the right at 830
            // and 910. Each pair lies 40 px either side of its own middle.
            const Point place = onBoard(560 + side * 310 + (suit - first - 0.5) * 80, 125);
            canvas.fill(suitPath(Suit{suit}).placed(place, 0, 0.42), {kSand.dark, 0.25});
        }
    }
    {
        // The tilt and the reduced size apply to the card alone. The heap drawn after the brace is
        // placed in the board's plain coordinates and overlaps whatever lies beneath it.
        const auto placed = canvas.at(onBoard(956, 372), 0.14, 0.56);
        drawJokerCard(canvas);
    }
    drawBeanHeap(canvas, onBoard(958, 236), 24, 4);
    Random random(2);
    for (const double x : {inside.x, inside.right()}) {
        drawBush(canvas, {x, inside.bottom() - 4}, 46, kBeach, random);
        drawFlower(canvas, {x, inside.bottom() - 8}, 21);
    }
}

/// The game centres its word 48 px above the middle of this picture.
void saveBanner(const std::string& name, const Tones& tones) {
    saveDrawing(name, 1020, 280, [&](Canvas& canvas) {
        const auto placed = canvas.at({0, -42}, 0, 1.9);
        drawRibbon(canvas, {}, 390, "", tones);
    });
}

void saveFigure(const std::string& name, void (*drawFigure)(Canvas&, Mood), Mood mood) {
    saveDrawing(name, 620, 860, [&](Canvas& canvas) {
        const auto enlarged = canvas.at({}, 0, kFigureScale);
        drawFigure(canvas, mood);
        // The heap is drawn under the same enlargement as the figure, so its foot lands at (195,
        // 295) from the picture's centre and its beans get a radius of 27.5 px.
        if (mood == Mood::Joyful) drawBeanHeap(canvas, {78, 118}, 11, 4);
    });
}

}  // namespace

void makeResultBackdrops() {
    saveBackdrop("gameover/ddz_diploma_win_big_bg.jpg", kBackdropScale, [](Canvas& canvas) {
        drawShore(canvas, kBeach);
        // Rays and glow centre on (400, 500), 80 px above the figure's own point. They come after
        // the shore and before the confetti, so the pieces keep their full colours.
        sunburst(canvas, kFigure - Point(0, 80), 900, 18, {0xFFF8C0, 0.7});
        glow(canvas, kFigure - Point(0, 80), 460, {0xFFF8C0, 0.7});
        drawConfetti(canvas);
    });
    saveBackdrop("gameover/ddz_diploma_lose_big_bg.jpg", kBackdropScale, [](Canvas& canvas) {
        drawShore(canvas, kMoonlit);
        drawProps(
            canvas,
            {{Jellyfish, {130, 150}, 38, 0.3}, {Jellyfish, {230, 90}, 24, -0.2}, {Lantern, {110, 810}, 46}});
        glow(canvas, kFigure, 440, {0x62E6EE, 0.3});
        // Comes last so that it darkens the shore, the lantern and the glow alike.
        vignette(canvas, kScreen, {kNight.dark, 0.4});
    });
}

void makeResultBoard() {
    saveDrawing("gameover/bg_small.png", kBoardWidth, kBoardHeight, drawBoard);
    saveBanner("gameover/gameresult_win_tiaofu.png", kPink);
    saveBanner("gameover/gameresult_lose_tiaofu.png", kViolet);
}

void makeResultFigures() {
    saveFigure("gameover/owner1_win.png", drawLandlord, Mood::Joyful);
    saveFigure("gameover/owner1_lose.png", drawLandlord, Mood::Sad);
    saveFigure("gameover/farmer1_win.png", drawFarmer, Mood::Joyful);
    saveFigure("gameover/farmer1_lose.png", drawFarmer, Mood::Sad);
}

void addResultFrames(Sheet& sheet) {
    const auto addWord = [&](const std::string& name, std::string_view word, const TextStyle& style) {
        sheet.draw(name, 560, 170, [&](Canvas& canvas) { drawArchedText(canvas, word, {}, 1640, style); });
    };
    TextStyle won = labelStyle(96, kPink.dark);
    // The winning word alone gets a golden lower colour; the losing one keeps what labelStyle
    // gives.
    won.bottom = kGold.light;
    addWord("ddz_result_base_word_win.png", "You Win!", won);
    addWord("ddz_result_base_word_lose.png", "You Lose", labelStyle(96, kViolet.dark));
    sheet.draw("ddz_result_base_dizhu_flag.png", 80, 64, [](Canvas& canvas) {
        const auto placed = canvas.at({-8, 37}, 0, 0.72);
        drawCrown(canvas);
    });
    sheet.add("ddzsingle_maplvl_btn_restart.png", pillButton(400, 128, kGreen, "Play again"));
}

}  // namespace assets::dizhu
