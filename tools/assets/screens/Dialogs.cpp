#include "assets/screens/Dialogs.h"

#include "assets/props/Props.h"
#include "assets/props/Seascape.h"
#include "assets/screens/Screen.h"

namespace assets::screens {
namespace {

using namespace palette;
using enum Thing;

/// The game sets the labels and buttons against kPanelLayout; the frame stands a little outside it.
constexpr Box kPanelLayout = between(288, 848, 540);
constexpr Box kPanel = between(264, 866, 568);
constexpr Box kTitleExtent = between(456, 930, 640);
/// The Arcade's place badge comes to rest 40 px below a title's box, so a low box keeps it in the sea.
constexpr Box kTitleLayout = between(754, 756, 480);
constexpr Point kRibbon = onScreen(320, 872);
constexpr double kRibbonWidth = 490;
constexpr double kShoreline = onScreen(0, 640).y;
constexpr Point kOffing = onScreen(320, 716);

/// The score rows hang from the bottom of a star's socket, and the sockets stand 30 px apart.
constexpr Box kSocketLayout = Box::around({}, 104, 24);
/// The same star also flies onto the board, where its box decides what hits it.
constexpr Box kStarLayout = Box::around({}, 64, 64);
constexpr Point kStarCentre(0, -68);
constexpr double kStarRadius = 61;
constexpr Point kBadgePlace = onScreen(320, 823);
constexpr Point kNewBestCentre(0, -108);
/// Under the three score rows. The top one may be hidden, so it is dressed as a border of surf.
constexpr Box kScorePlaque = between(505, 624, 480);
/// Under the best and the final score of an Arcade run.
constexpr Box kRunPlaque = between(474, 642, 290);

/// A framed view of a beach: sea down to `shoreline`, sand below it.
void drawBeachPanel(Canvas& canvas, const Box& box, double shoreline, const Drawing& onWater = {}) {
    const Box view = drawPanel(canvas, box);
    const Path window = roundedRect(view, 27);
    {
        const auto clipped = canvas.clip(window);
        const Points beach = {{-420, shoreline + 20}, {-250, shoreline - 6},  {-110, shoreline + 3},
                              {20, shoreline - 3},    {140, shoreline + 4},   {260, shoreline - 8},
                              {420, shoreline + 20},  {420, shoreline + 520}, {-420, shoreline + 520}};
        drawSeascape(canvas, view, {.islands = {beach}, .onWater = onWater});
        canvas.innerShadow(window, {0x3C1C10, 0.5}, {5, {1, 5}});
    }
    const Point left(box.x + 22, box.bottom() - 22);
    const Point right(box.right() - 22, box.bottom() - 22);
    drawProps(canvas, {{Bush, left, 44},
                       {Bush, right, 44},
                       {Flower, left + Point(0, -6), 17},
                       {Flower, left + Point(30, 16), 12},
                       {Starfish, right + Point(0, -4), 26, 0.3},
                       {Shell, right + Point(-36, 16), 15, -0.3}});
}

void drawLevelPanel(Canvas& canvas) {
    drawBeachPanel(canvas, kPanel, kShoreline, [](Canvas& water) {
        const auto faint = water.layer(0.45);
        drawMaelstrom(water, kOffing - Point(0, 30), 150);
    });
    drawProps(canvas, {{Fish, onScreen(92, 722), 11, -0.9},
                       {Fish, onScreen(82, 700), 8, -1},
                       {Skerry, onScreen(550, 700), 13},
                       {Shell, onScreen(92, 470), 11, -0.4},
                       {Starfish, onScreen(550, 462), 13, -0.5},
                       {Rock, onScreen(244, 308), 7},
                       {Rock, onScreen(255, 303), 4},
                       {Shell, onScreen(398, 308), 9, 0.5}});
    // The other titles hang their own ribbon exactly over this one.
    drawRibbon(canvas, kRibbon, kRibbonWidth, "Paused", kOrange);
}

void drawConfetti(Canvas& canvas, const Box& box, int count) {
    const Path streamer("M-7 -3 C-3 -6 3 -1 7 -4 V3 C3 6 -3 1 -7 4 Z");
    Random random(9);
    for (int index = 0; index < count; ++index) {
        const Tones tones = orbTones(index % kOrbColors);
        const Point place = random.inside(box);
        const auto placed = canvas.at(place, random.angle(), 0.75 + 0.1 * (index % 5));
        canvas.fill(index % 3 == 0 ? star({}, 9) : streamer,
                    linear({-7, 0}, {7, 0}, {tones.light, tones.base}));
    }
}

/// Ruled at this height of the game. Returns its outline.
Path drawPlaque(Canvas& canvas, const Box& box, double ruleHeight) {
    Path plaque = roundedRect(box, 24);
    solid(canvas, plaque, {0x2494D4, 0x10589C, kNavy}, {.shadow = 3, .highlight = 0.35});
    const double y = onScreen(0, ruleHeight).y;
    canvas.stroke(line({box.x + 24, y}, {box.right() - 24, y}), {kWhite, 0.3}, 1.5, {4, 6});
    return plaque;
}

void drawScorePlaque(Canvas& canvas) {
    const auto clipped = canvas.clip(drawPlaque(canvas, kScorePlaque, 545));
    for (const double depth : {38.0, 26.0, 14.0}) {
        const Points surf = sample(160, [depth](double share) {
            return Point(kScorePlaque.x + share * kScorePlaque.width,
                         kScorePlaque.y + depth + 2.5 * std::sin(share * 70 + depth));
        });
        canvas.fill(polyline(surf)
                        .lineTo({kScorePlaque.right(), kScorePlaque.y})
                        .lineTo({kScorePlaque.x, kScorePlaque.y}),
                    {0x7CF0F4, 0.26});
    }
}

void drawClearedTitle(Canvas& canvas) {
    drawConfetti(canvas, between(900, 1040, 600), 46);
    {
        const auto clipped = canvas.clip(rectangle(between(620, 840, 516)));
        sunburst(canvas, kOffing, 270, 18, {0xFFF6C0, 0.55});
        glow(canvas, kOffing, 150, {0xFFF8D0, 0.7});
    }
    drawScorePlaque(canvas);
    drawRibbon(canvas, kRibbon, kRibbonWidth, "Level Cleared");
    for (const Point place :
         {onScreen(254, 772), onScreen(390, 780), onScreen(526, 750), onScreen(104, 668)}) {
        sparkle(canvas, place, 11);
    }
}

/// Darkens the sea and leaves flotsam on the sand.
void drawStorm(Canvas& canvas) {
    const Box sky = between(640, 840, 516);
    canvas.fill(rectangle(sky),
                vertical(sky.y, sky.bottom(), {{0x141458, 0.7}, {0x141458, 0.4}, {0x141458, 0.0}}));
    drawProps(canvas, {{Crab, onScreen(128, 536), 30, -0.15}, {Lifebuoy, onScreen(512, 540), 27, 0.3}});
}

void drawFailedTitle(Canvas& canvas) {
    drawStorm(canvas);
    drawMascot(canvas, onScreen(320, 716), 1.7, Mood::Sad);
    drawRibbon(canvas, kRibbon, kRibbonWidth, "Level Failed", kViolet);
}

void drawGameOverTitle(Canvas& canvas) {
    drawStorm(canvas);
    drawPlaque(canvas, kRunPlaque, 560);
    drawMascot(canvas, onScreen(184, 718), 1.05, Mood::Asleep);
    drawProps(canvas, {{Boat, onScreen(456, 730), 56, -0.35}});
    drawRibbon(canvas, kRibbon, kRibbonWidth, "Game Over", kViolet);
}

/// Stands on the ribbon; drawn round the middle of the badge's box.
void drawAccolade(Canvas& canvas, std::string_view text) {
    const auto placed = canvas.at(kNewBestCentre, -0.05);
    solid(canvas, pill(Box::around({}, 236, 52)), kCream, {.shadow = 4});
    solid(canvas, pill(Box::around({}, 226, 42)), kGreen);
    drawText(canvas, text, {0, -1}, labelStyle(32, kGreen.dark));
    for (const double side : {-1.0, 1.0}) drawGoldStar(canvas, {side * 110, 0}, 24, side * 0.25);
}

/// Its three lines of score hang below the title's box. The last level shows it without the title.
void drawLevelUpBoard(Canvas& canvas) {
    sunburst(canvas, {0, -40}, 300, 18, {0xFFE8A0, 0.5});
    drawConfetti(canvas, {-280, -250, 560, 190}, 36);
    drawMascot(canvas, {0, -104}, 1.6, Mood::Joyful);
    drawPanel(canvas, between(328, 570, 440), 22);
    hollow(canvas, pill(between(410, 454, 250)), {0xF2D8A0, 0xE8C484, kSand.dark}, 2);
}

/// It opens over the cleared panel, which stays lit, so it covers that panel, ribbon and badge exactly.
void drawRatePanel(Canvas& canvas) {
    drawBeachPanel(canvas, kPanel, kShoreline);
    drawMascot(canvas, onScreen(320, 686), 1.3, Mood::Joyful);
    for (int index = -2; index <= 2; ++index) {
        drawGoldStar(canvas, onScreen(320 + 92 * index, 792 - 16 * index * index), 32, index * 0.22);
    }
    drawRibbon(canvas, kRibbon, kRibbonWidth, "Enjoying Vortle?");
    {
        const auto placed = canvas.at(kBadgePlace);
        drawAccolade(canvas, "Well done!");
    }
    constexpr TextStyle kPlea{.size = 32, .top = kInk, .weight = 0, .tracking = 0.02};
    drawText(canvas, "A kind rating helps other", onScreen(320, 562), kPlea);
    drawText(canvas, "players find our island.", onScreen(320, 520), kPlea);
}

}  // namespace

void addLevelDialogs(Sheet& sheet) {
    sheet.draw("level_layer_bg.png", kPanelLayout, between(228, 930, 640), drawLevelPanel);
    sheet.draw("level_cleared.png", kTitleLayout, between(490, 1054, 640), drawClearedTitle);
    sheet.draw("level_failed.png", kTitleLayout, kTitleExtent, drawFailedTitle);
    sheet.draw("game_over.png", kTitleLayout, kTitleExtent, drawGameOverTitle);
    sheet.draw("new_highscore.png", Box::around({}, 280, 60), Box::around(kNewBestCentre, 300, 90),
               [](Canvas& canvas) { drawAccolade(canvas, "New best!"); });
    sheet.draw("level_up_board.png", kScreen, {-300, -340, 600, 610}, drawLevelUpBoard);
    sheet.draw("level_up.png", Box::around({}, 440, 120), Box::around({}, 600, 200),
               [](Canvas& canvas) { drawRibbon(canvas, {}, 400, "Level Up!", kGreen); });
    sheet.draw("rate_bg.png", kPanelLayout, between(228, 976, 640), drawRatePanel);

    const Box starExtent = Box::around(kStarCentre, 150, 150);
    sheet.draw("large_star.png", kStarLayout, starExtent,
               [](Canvas& canvas) { drawGoldStar(canvas, kStarCentre, kStarRadius); });
    sheet.draw("large_star_black.png", kSocketLayout, starExtent, [](Canvas& canvas) {
        const Path socket =
            roundedPolygon(starPoints(kStarRadius * 1.06, 5, 0.55), {0.26, 0.12}).moved(kStarCentre);
        canvas.stroke(socket, {kWhite, 0.85}, 6);
        hollow(canvas, socket, {0x1C70B8, 0x104C94, 0x041840}, 7);
    });
}

void addExitDialog(Sheet& sheet) {
    sheet.draw("exit_bg.png", between(398, 738, 520), between(370, 930, 640), [](Canvas& canvas) {
        drawBeachPanel(canvas, between(402, 802, 520), onScreen(0, 636).y);
        drawMascot(canvas, onScreen(320, 682), 1.25, Mood::Sad);
        drawRibbon(canvas, onScreen(320, 808), 450, "Leaving so soon?", kOrange);
        drawText(canvas, "Do you want to quit?", onScreen(320, 574), {.size = 32, .top = kInk, .weight = 0});
    });
}

}  // namespace assets::screens
