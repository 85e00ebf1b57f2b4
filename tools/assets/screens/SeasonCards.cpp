/*
 * Produces the season cards of three modes, the "Coming Soon" cards and the hints that say what
 * opens a season. The three public functions walk kSeasons and combine shared builders:
 * addSeasonCard frames an island view and adds a mode's own figures, while the hint builders
 * measure or space out their signs. Everything is drawn once in screen coordinates, and the layout
 * box passed to the sheet differs by mode.
 */
#include "assets/screens/SeasonCards.h"

#include "assets/props/Props.h"
#include "assets/props/Seascape.h"
#include "assets/screens/Badges.h"
#include "assets/screens/IslandView.h"
#include "assets/screens/Screen.h"

namespace assets::screens {
namespace {

using namespace palette;

struct Season {
    std::string_view name;

    Tones ribbon;
    // 0 marks the season that is open from the start; the loops below make no hint for index 0.
    int starsToOpen;
};
constexpr Season kSeasons[] = {{"Sunny Beach", kOrange, 0},
                               {"Jungle Lagoon", kGreen, 50},
                               {"Moonlit Shore", kViolet, 100},
                               {"Ice Floe", kBlue, 150}};
// Challenge and Fantasy use only the first three seasons. Raising this needs another row in
// kFlocks and in kBirdsToOpen.
constexpr int kShortModeSeasons = 3;

struct Catch {
    int kind;
    int count;
};
/// The birds that open the second and third Fantasy packs.
constexpr Catch kBirdsToOpen[2][4] = {{{0, 120}, {1, 120}, {2, 100}, {3, 100}},
                                      {{2, 250}, {4, 100}, {5, 100}, {6, 100}}};

constexpr Box kCard = between(306, 808, 516);
// Leaves 22 under the card for its shadow and 48 above it for the ribbon, which sits across the
// top edge.
constexpr Box kCardExtent = between(284, 856, 580);
constexpr Box kHintExtent = between(832, 932, 640);
constexpr Point kHint = onScreen(320, 888);
// The island view puts its pool at the middle of its box, which shares the card's centre, so
// figures placed here land in the water.
constexpr Point kPool = kCard.centre();

/// The modes centre their cards at different heights, and stand the hint on the card's box. These boxes
/// bring card and hint to the same place in all of them.
constexpr Box kPuzzleCard = between(343, 833, 516);
constexpr Box kPuzzleComing = between(313, 803, 480);
constexpr Box kPuzzleHint = between(838, 938, 480);
constexpr Box kLowCard = between(248, 748, 516);
constexpr Box kLowHint = between(763, 1013, 480);

void drawCard(Canvas& canvas, std::string_view title, const Tones& ribbon,
              const std::function<void(const Box& view)>& drawView) {
    solid(canvas, roundedRect(kCard, 38), {kWhite, 0xFFF0D0, 0x9C6C3C}, {.bevel = 3, .shadow = 6});
    const Box view = kCard.grown(-13);
    const Path window = roundedRect(view, 27);
    {
        const auto clipped = canvas.clip(window);
        drawView(view);
    }
    canvas.innerShadow(window, {kShadow, 0.45}, {3, {1, 3}});
    const auto placed = canvas.at(onScreen(320, 810), 0, 0.9);
    drawRibbon(canvas, {}, 480, title, ribbon);
}

void addSeasonCard(Sheet& sheet, const std::string& prefix, int index, const Box& layout,
                   const Drawing& extra) {
    const Season& season = kSeasons[index];
    // Card names count from 1 though the index starts at 0. The drawing captures locals by
    // reference, so it may only run while this function is active.
    sheet.draw(numbered(prefix, index + 1, 2), layout, kCardExtent, [&](Canvas& canvas) {
        drawCard(canvas, season.name, season.ribbon, [&](const Box& view) {
            drawIslandView(canvas, view, index);
            // Puzzle cards pass an empty drawing, hence the test. It runs inside the window's
            // clip, in screen coordinates again, because drawIslandView's shift ended when it
            // returned.
            if (extra) extra(canvas);
        });
    });
}

void addComingCard(Sheet& sheet, const std::string& name, const Box& layout) {
    sheet.draw(name, layout, kCardExtent, [](Canvas& canvas) {
        drawCard(canvas, "Coming Soon", kPink, [&](const Box& view) {
            // These points count from the middle of the screen, not of the card, whose centre lies
            // 11 lower.
            const Points islet = {{-150, 10}, {-80, -56}, {50, -66}, {150, -10},
                                  {130, 80},  {0, 110},   {-120, 84}};
            drawSeascape(canvas, view, {.islands = {islet}});
            drawProps(canvas, {{Thing::Palm, {-110, -30}, 70},
                               {Thing::Fish, {170, -120}, 13, 2.8},
                               {Thing::Fish, {196, -100}, 10, 2.9},
                               {Thing::Starfish, {112, 56}, 15, 0.4}});
            drawMascot(canvas, {6, 14}, 1.3, Mood::Asleep);
            // The letters climb away from the turtle and grow: size 30 at (76, -50), 39 at (98,
            // -76) and 48 at (120, -102).
            for (int snore = 0; snore < 3; ++snore) {
                drawText(canvas, "z", {76.0 + snore * 22, -50.0 - snore * 26},
                         labelStyle(30 + snore * 9, kNavy));
            }
            drawText(canvas, "New shores lie ahead!", {0, 196}, labelStyle(34, kNavy));
        });
    });
}

void drawHintSign(Canvas& canvas, double width) {
    // The given width is the cream border's; the pink inside it is 12 narrower.
    const Box sign = Box::around(kHint, width, 62);
    solid(canvas, pill(sign), kCream, {.bevel = 2, .shadow = 4});
    solid(canvas, pill(sign.grown(-6)), kPink, {.bevel = 4, .highlight = 0.35});
}

TextStyle hintStyle(double size, Align align) {
    TextStyle style = labelStyle(size, kPink.dark);
    style.align = align;
    return style;
}

// The index is used as the number, so hint 1 belongs to the card numbered 2.
void addStarHint(Sheet& sheet, const std::string& prefix, int index, const Box& layout) {
    sheet.draw(numbered(prefix, index, 2), layout, kHintExtent, [index](Canvas& canvas) {
        constexpr double kStarRoom = 56;
        const std::string lead = "Collect " + std::to_string(kSeasons[index].starsToOpen);
        const TextStyle style = hintStyle(32, Align::Left);
        const double leadWidth = textWidth(lead, style);
        // The width is measured with the style that draws the text, so the line stays centred for
        // any number. The sign adds 35 at each end.
        const double width = leadWidth + kStarRoom + textWidth("to unlock", style);
        const Point start = kHint + Point(-width / 2, -2);
        drawHintSign(canvas, width + 70);
        drawText(canvas, lead, start, style);
        // Centred in the 56 px gap between the texts. The 2 undoes the text's lift, so the star
        // sits at the sign's own height.
        drawGoldStar(canvas, start + Point(leadWidth + kStarRoom / 2, 2), 19);
        drawText(canvas, "to unlock", start + Point(leadWidth + kStarRoom, 0), style);
    });
}

// The index must be 1 or 2, as kBirdsToOpen has a row for each of those and is read at index - 1.
void addBirdHint(Sheet& sheet, int index) {
    sheet.draw(numbered("fantasy_collect_en_", index, 2), kLowHint, kHintExtent, [index](Canvas& canvas) {
        const TextStyle style = hintStyle(26, Align::Right);
        drawHintSign(canvas, 604);
        drawSign(canvas, iconPath(Icon::Lock).placed(kHint + Point(-266, -1), 0, 0.8), kPink.dark);
        // The star stands at -166 from the middle and the birds follow in steps of 107, at -59,
        // 48, 155 and 262. That balances the lock at -266.
        Point place = kHint + Point(-166, 0);
        // Captures the place by reference, so each number follows the moved icon and ends 27 to
        // its left.
        const auto drawCount = [&](int count) {
            drawText(canvas, std::to_string(count), place - Point(27, 1), style);
        };
        drawCount(kSeasons[index].starsToOpen);
        drawGoldStar(canvas, place, 19);
        for (const Catch& wanted : kBirdsToOpen[index - 1]) {
            place.x += 107;
            drawCount(wanted.count);
            drawBirdIcon(canvas, place, wanted.kind);
        }
    });
}

/// The turtle in the pool, ready for her goals. A locked card's padlock hangs just below her.
void drawChallenger(Canvas& canvas) {
    drawMascot(canvas, kPool - Point(0, 22), 1.2);
}

void drawFlock(Canvas& canvas, int season) {
    constexpr int kFlocks[kShortModeSeasons][3] = {{3, 1, 0}, {5, 6, 4}, {8, 7, 6}};
    constexpr Point kPlaces[] = {{0, 0}, {-170, -112}, {160, 150}};
    for (int bird = 0; bird < 3; ++bird) {
        const auto shadowed = canvas.shadowed({kShadow, 0.3}, {3, {12, 22}});
        // The first bird is larger and hovers over the pool. The angles fall by 0.45 per bird,
        // 0.5, 0.05 and -0.4, so no two face the same way.
        const auto placed = canvas.at(kPool + kPlaces[bird], 0.5 - 0.45 * bird);
        drawBird(canvas, {}, bird == 0 ? 1.3 : 0.9, kFlocks[season][bird]);
    }
}

}  // namespace

void addPuzzleCards(Sheet& sheet) {
    for (int index = 0; index < static_cast<int>(std::size(kSeasons)); ++index) {
        addSeasonCard(sheet, "world_select_", index, kPuzzleCard, {});
        if (index > 0) addStarHint(sheet, "collect_en_", index, kPuzzleHint);
    }
    addComingCard(sheet, "world_coming.png", kPuzzleComing);
}

void addChallengeCards(Sheet& sheet) {
    for (int index = 0; index < kShortModeSeasons; ++index) {
        addSeasonCard(sheet, "goal_world_select_", index, kLowCard, drawChallenger);
        if (index > 0) addStarHint(sheet, "goal_collect_en_", index, kLowHint);
    }
    addComingCard(sheet, "goal_world_coming.png", kLowCard);
}

void addFantasyCards(Sheet& sheet) {
    for (int index = 0; index < kShortModeSeasons; ++index) {
        // The index is captured by value, and the flock is painted as the card's extra drawing,
        // over the island.
        addSeasonCard(sheet, "fantasy_world_select_", index, kLowCard,
                      [index](Canvas& canvas) { drawFlock(canvas, index); });
        if (index > 0) addBirdHint(sheet, index);
    }
    addComingCard(sheet, "fantasy_world_coming.png", kLowCard);
}

}  // namespace assets::screens
