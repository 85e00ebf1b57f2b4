/*
 * Draws the title screen's backdrop and the game's logo. The backdrop is an isle in the sea with
 * the landlord and the farmer standing at either side; the logo is a fan of cards behind a ribbon
 * and the game's name. Both rely on painting order, with later parts covering earlier ones, and on
 * placements that end with their scope.
 */
#include "assets/dizhu/Deck.h"
#include "assets/dizhu/Figures.h"
#include "assets/dizhu/Screens.h"
#include "assets/props/Props.h"
#include "assets/props/Seascape.h"

namespace assets::dizhu {
namespace {

using enum Thing;

void drawIsle(Canvas& canvas) {
    const Points isle = {{40, 640},   {300, 540},  {640, 590},   {960, 620},  {1280, 590}, {1620, 540},
                         {1880, 640}, {1900, 940}, {1600, 1120}, {960, 1160}, {320, 1120}, {20, 940}};
    const Points lawn = {{420, 780},  {640, 720},   {960, 740}, {1280, 720}, {1500, 780},
                         {1520, 930}, {1280, 1000}, {960, 980}, {640, 1000}, {400, 930}};
    const Points northWest = {{-120, -80}, {140, -100}, {280, 0}, {210, 130}, {70, 200}, {-100, 190}};
    const Points northEast = {{1700, -20}, {1800, -110}, {2040, -60}, {2030, 200}, {1860, 190}, {1740, 110}};
    // The maelstrom is handed over as a callback, so drawSeascape can paint it as part of the
    // water. Drawn after this call, it would lie over the finished isles.
    drawSeascape(canvas, kScreen,
                 {.islands = {isle, northWest, northEast}, .lawns = {lawn}, .onWater = [](Canvas& water) {
                      drawMaelstrom(water, {960, 300}, 520);
                  }});
    drawProps(canvas, {{Rock, {186, 70}, 24},
                       {Palm, {50, 40}, 160},
                       {Palm, {1880, 40}, 150},
                       {Boat, {1540, 130}, 76, 0.3},
                       {Gull, {410, 120}, 72, 1.2},
                       {Lifebuoy, {1810, 330}, 34},
                       {Fish, {130, 340}, 22, -0.4},
                       {Fish, {84, 380}, 17, -0.5},
                       {Fish, {150, 396}, 15, -0.3},
                       {Skerry, {30, 510}, 32},
                       {Skerry, {1890, 490}, 26},
                       {Bush, {410, 950}, 46},
                       {Bush, {1512, 950}, 46},
                       {Flower, {446, 976}, 19},
                       {Flower, {1474, 978}, 19},
                       {Palm, {30, 1020}, 160},
                       {Palm, {1896, 1020}, 160},
                       {Crab, {960, 1030}, 48},
                       {Starfish, {740, 1046}, 26},
                       {Shell, {1170, 1044}, 22},
                       {Shell, {560, 668}, 18, -0.5},
                       {Chest, {960, 850}, 62},
                       {Starfish, {1370, 664}, 24, -0.3}});
}

void drawFan(Canvas& canvas) {
    constexpr std::pair<std::string_view, Suit> kHand[] = {
        {"J", Suit::Clubs}, {"Q", Suit::Diamonds}, {"K", Suit::Spades}, {"A", Suit::Hearts}};
    constexpr double kSpread = 0.24;
    // Turns about a pivot 430 px below the centre, then moves 570 px up along the turned axis, so
    // the cards stand on an arc. The middle card lands at (0, -140), the outer ones near x = -263
    // and 263 at y = -76. The turn must come before the move; the other way round, each card would
    // spin in place.
    const auto drawAt = [&](double angle, const std::function<void()>& drawFace) {
        const auto turned = canvas.at({0, 430}, angle);
        const auto raised = canvas.at({0, -570}, 0, 1.05);
        drawFace();
    };
    // Five cards, the joker included, run from -0.48 to 0.48 in steps of 0.24. Another card in the
    // hand needs a new start here, or the fan leans to one side.
    double angle = -2 * kSpread;
    for (const auto& card : kHand) {
        drawAt(angle, [&] { drawCard(canvas, card.first, card.second); });
        angle += kSpread;
    }
    // The loop has left the angle one step past the last card of the hand. Drawn last, the joker
    // lies on top.
    drawAt(angle, [&] { drawJokerCard(canvas); });
}

}  // namespace

void makeTitleBackdrop() {
    saveBackdrop("beijing.png", 1, [](Canvas& canvas) {
        drawIsle(canvas);
        // Darkens the scene before the figures are drawn, so they keep their full brightness.
        vignette(canvas, kScreen, {palette::kNavy, 0.2});
        // The two stand equally far from the screen's middle, since (250 + 1670) / 2 = 960. Each
        // turn of the loop makes its own placement, so the second figure is not moved by the
        // first.
        for (const auto& [x, drawFigure] :
             {std::pair(250.0, &drawLandlord), std::pair(1670.0, &drawFarmer)}) {
            const auto placed = canvas.at({x, 660}, 0, 1.9);
            drawFigure(canvas, Mood::Happy);
        }
    });
}

void makeLogo() {
    saveDrawing("game_logo.png", 1120, 720, [](Canvas& canvas) {
        drawFan(canvas);
        {
            // The braces end this enlargement before the name and the sparkles are drawn.
            const auto placed = canvas.at({0, 244}, 0, 1.15);
            drawRibbon(canvas, {}, 520, "Beat the Landlord");
        }
        TextStyle style = headlineStyle(210, palette::kGold);
        style.outline = palette::kNavy;
        drawArchedText(canvas, "Dou Dizhu", {0, 68}, 2400, style);
        sparkle(canvas, {-420, 36}, 26);
        sparkle(canvas, {300, 24}, 20);
    });
}

}  // namespace assets::dizhu
