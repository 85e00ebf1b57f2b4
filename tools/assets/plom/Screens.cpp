/*
 * Paints the four full-screen backdrops from back to front: scenery, then the well and its posts,
 * then cards, buttons and notices. Places are constants on a 360 by 448 screen and are shared, so
 * the veils of drawPause and drawGameOver have their holes where drawBoard puts its buttons and
 * score. Scenery, planks and panels are drawn at twice the size under a scale of one half. Clips,
 * transforms and blends are held by local objects and end with their scope, so the bare braces
 * matter.
 */
#include "assets/plom/Screens.h"

#include "assets/plom/Blocks.h"
#include "assets/props/Props.h"
#include "assets/props/Seascape.h"

namespace assets::plom {
namespace {

using enum Thing;

/// The game gives places as shares of the window, from its lower left.
constexpr Point place(double across, double up) {
    // Turns the height over, since the canvas counts y downward: place(0.5, 0.25) is 180 across
    // and 448 * 0.75 = 336 down.
    return {kScreen.width * across, kScreen.height * (1 - up)};
}

// 13 columns by 28 rows, from x = 16 to 224. The first cell of the screen is left free for the
// left post.
constexpr Box kWell(kCell, 0, 13 * kCell, kScreen.height);
// Centre of the side column, at x = 308.6; with its width of 96 it spans 260.6 to 356.6.
constexpr double kColumn = 6.0 / 7;
constexpr double kColumnWidth = 96;
constexpr Box kBackButton = Box::around(place(kColumn, 2.0 / 9), kColumnWidth, 40);
constexpr Box kPauseButton = Box::around(place(kColumn, 1.0 / 9), kColumnWidth, 40);
constexpr Point kScore = place(kColumn, 5.0 / 14);

/// The shared scenery is made for a screen twice as fine as this one.
constexpr double kSceneryScale = 0.5;
// 720 by 896, which the scale of one half brings back to the size of the screen.
constexpr Box kScenery(0, 0, kScreen.width / kSceneryScale, kScreen.height / kSceneryScale);

void drawGrid(Canvas& canvas, const Box& box) {
    Path lines;
    // Lines start from 0 and not from the box, so they fall on multiples of 16, in step with the
    // cells of the screen. Those left of or above the box are drawn too, so callers must clip to
    // the box first.
    for (int x = 0; x <= box.right(); x += kCell) lines += line(Point(x, box.y), Point(x, box.bottom()));
    for (int y = 0; y <= box.bottom(); y += kCell) lines += line(Point(box.x, y), Point(box.right(), y));
    canvas.stroke(lines, {0x9CE8FF, 0.13}, 0.6);
}

/// Dim enough that nothing in it is taken for a block.
void drawSeabed(Canvas& canvas, Random& random) {
    for (int stalk = 0; stalk < 11; ++stalk) {
        // Roots stand 4 px below the well, 20 px apart, and the dune painted later covers them.
        const Point root(kWell.x + 6 + stalk * 20 + random.spread(6), kWell.bottom() + 4);
        // Lowest in the middle and tallest at the walls: before the random part, stalk 5 is 34
        // high and stalks 0 and 10 are 34 + 5 * 17 = 119.
        const double height = 34 + std::abs(stalk - 5) * 17 + random.spread(16);
        const double phase = random.angle();
        const Points spine = sample(30, [&](double share) {
            // The wave depends on the distance climbed, not on the share of the stalk, so a bend
            // is about 82 px long on each stalk and tall ones have more bends.
            return root + Point(5 * std::sin(phase + share * height / 13), -share * height);
        });
        // The width is 8 at the root, still 6 at half height, and 0 at the tip.
        canvas.fill(taperedStroke(spine, [](double share) { return 8 * (1 - share * share); }),
                    {0x14808C, 0.3});
    }
    // Runs from x = 10 to 230, past both sides of the well, so that the clip hides its side edges
    // and the rim light drawn on them.
    const Path dune("M10 426 C50 412 90 436 130 430 S200 412 230 424 V450 H10 Z");
    canvas.fill(dune, vertical(415, 448, {0x1C508C, 0x123068}));
    canvas.innerShadow(dune, {0x62E6EE, 0.25}, {1, {0, 2}});

    // Held to the end of the function, so corals, starfish and both shoals all share this one
    // faint layer.
    const auto dim = canvas.layer(0.3);
    drawCoral(canvas, {58, 432}, 1.1, -0.1, 0xFF6C9C, random);
    drawCoral(canvas, {186, 430}, 0.9, 0.15, 0xFF9440, random);
    drawStarfish(canvas, {122, 439}, 7, 0.3);
    for (const Point fish : {Point(170, 190), Point(186, 201), Point(166, 208)}) {
        drawFish(canvas, fish, 0.55, kPi - 0.15, 0x62E6EE);
    }
    for (const Point fish : {Point(56, 286), Point(72, 277)}) drawFish(canvas, fish, 0.5, -0.2, 0x62E6EE);
}

void drawWell(Canvas& canvas) {
    // Everything below may overshoot the well; the stalks, dune, light shafts and grid count on
    // this clip.
    const auto clipped = canvas.clip(rectangle(kWell));
    // The fixed seed gives the same picture on each run. All the steps below draw from this one
    // sequence, so adding, removing or moving a random call changes whatever comes after it.
    Random random(5);
    canvas.paint(vertical(0, kWell.bottom(), {0x0E74B8, {0.3, 0x0C4890}, 0x0A1C54}));
    {
        // Lets the caustics fade out by y = 190. The mask must end with these braces, or it would
        // hide the lower part of the scene as well.
        const auto fading = canvas.masked(vertical(0, 190, {kWhite, {kWhite, 0.0}}));
        drawCaustics(canvas, kWell, {palette::kLagoon, 0.16}, random, 36);
    }
    for (const double x : {30.0, 84.0, 132.0, 190.0}) {
        const double width = random.between(10, 24);
        // A shaft slants 70 px to the right on its way down and doubles in width: for x = 30 and a
        // width of 10 it spans 0 to 10 at the top and 70 to 90 at y = 330.
        canvas.softFill(
            polygon({{x - 30, -10}, {x - 30 + width, -10}, {x + 40 + 2 * width, 330}, {x + 40, 330}}),
            vertical(0, 330, {{0x9CF4FF, 0.2}, {0x9CF4FF, 0.0}}), {3, {}});
    }
    drawSeabed(canvas, random);
    for (int bubble = 0; bubble < 26; ++bubble) {
        const Point centre = random.inside(kWell);
        canvas.stroke(circle(centre, random.between(0.8, 2.6)), {0xC4FFFF, 0.2}, 0.6);
    }
    drawGrid(canvas, kWell);
    // The rectangle reaches 40 px beyond the top and bottom of the well, so only its sides throw a
    // shadow into view.
    canvas.innerShadow(rectangle({kWell.x, -40, kWell.width, kWell.height + 80}), {0x04082C, 0.6},
                       {5, {2, 0}});
}

/// A jetty's post, one cell wide, lashed with rope.
void drawPost(Canvas& canvas, double left) {
    dropShadow(canvas, rectangle({left + 4, -10, kCell - 4, kScreen.height + 20}), 3);
    const auto placed = canvas.at({left + kCell / 2.0, 0}, 0, kSceneryScale);
    {
        const auto upright = canvas.at({}, kPi / 2);
        // With the axes turned, the plank's length runs down the screen. It is 28 units thick, or
        // 14 px, which leaves 1 px free on each side of the cell, and it overshoots the screen so
        // that its ends stay out of sight.
        drawPlank(canvas, {-20, 2 - kCell, kScenery.height + 40, 2 * kCell - 4}, 4);
    }
    // Four lashings, at 70, 315, 560 and 805 in scenery units, each of three slanting turns. They
    // need the unturned axes, hence the braces above.
    for (double y = 70; y < kScenery.height; y += 245) {
        for (const double turn : {0, 9, 18}) rope(canvas, {{-11, y + turn + 2}, {14, y + turn - 2}}, 8);
    }
}

void drawFrame(Canvas& canvas, const Box& box) {
    dropShadow(canvas, roundedRect(box, 11), 3, 0.5);
    const auto placed = canvas.at({box.x, box.y}, 0, kSceneryScale);
    // Dividing by the scale keeps the plank at the size of the box in screen pixels; its corner of
    // 22 comes out as 11, like the shadow's.
    drawPlank(canvas, {0, 0, box.width / kSceneryScale, box.height / kSceneryScale}, 22);
}

/// A pale, glossy face for dark words.
void drawPlate(Canvas& canvas, const Box& box, const Tones& tones) {
    // The same shape 3 px lower shows below the plate as its thickness. The cream rim and the
    // coloured face then go on top, in that order.
    solid(canvas, roundedRect(box.moved({0, 3}), 13), {0xB87A38, 0xA86A30, 0x66381A},
          {.outline = 1, .bevel = 0, .shadow = 2});
    solid(canvas, roundedRect(box, 13), palette::kCream, {.outline = 1, .bevel = 1});
    const Box face = box.grown(-3);
    solid(canvas, roundedRect(face, 10.5), tones, {.outline = 0.8, .bevel = 2.5});
    gloss(canvas, roundedRect({face.x + 4, face.y + 2, face.width - 8, face.height * 0.42}, 7));
    glint(canvas, {face.x + 7, face.y + 6}, 3);
}

// Shared by drawCard and drawGameOver, so that the hole in the veil fits the recess.
Path recessAt(Point number) {
    return roundedRect(Box::around(number, kColumnWidth - 13, 29), 6);
}

/// Parchment for a heading, and a recess for the number under it.
void drawCard(Canvas& canvas, Point heading, Point number) {
    // The box runs from 20 above the heading to 21 below the number, which must be the lower of
    // the two. For the score card, with centres at y = 256 and 288, that is 236 to 309, a height
    // of 32 + 41 = 73.
    const Box box(heading.x - kColumnWidth / 2, heading.y - 20, kColumnWidth, number.y - heading.y + 41);
    drawFrame(canvas, box);
    const Path sheet = roundedRect(box.grown(-3.5), 8);
    outlined(canvas, sheet, vertical(box.y, box.bottom(), {0xFFFCEA, 0xFFF0C8}), palette::kCream.dark, 0.8);
    canvas.innerShadow(sheet, {0x7A4010, 0.35}, {2, {0.5, 1.5}});
    hollow(canvas, recessAt(number), {0xFFE8A8, 0xF8D488, 0xB87A38}, 2);
}

void drawPreview(Canvas& canvas) {
    const Box box(kBackButton.x, 6, kColumnWidth, 78);
    drawFrame(canvas, box);
    const Path window = roundedRect(box.grown(-4.5), 7);
    hollow(canvas, window, {0x0C4890, 0x0E64AC, 0x04082C}, 3);
    {
        // Cuts off the grid lines outside the window, and ends before the word is drawn across the
        // lower edge of the frame.
        const auto clipped = canvas.clip(window);
        drawGrid(canvas, box);
    }
    drawText(canvas, "Next", {box.centre().x, box.bottom() - 4}, headlineStyle(17, palette::kGold));
}

/// Dims the board, but for the buttons that still work.
void drawVeil(Canvas& canvas, std::initializer_list<Box> buttons) {
    // The veil has to cover everything before the holes are cut. Erasing leaves them transparent,
    // so the board underneath shows through at full strength.
    canvas.paint({0x0C1454, 0.68});
    const auto erasing = canvas.blend(Blend::Erase);
    for (const Box& button : buttons) {
        // One pixel wider than the button all round, and 3 more below, where drawPlate shows the
        // side of the plate.
        canvas.fill(roundedRect({button.x - 1, button.y - 1, button.width + 2, button.height + 5}, 14),
                    kWhite);
    }
}

/// A roped panel that the turtle looks over. It has one size, so that the pause hides a game over whole.
void drawNotice(Canvas& canvas, Mood mood) {
    const Box box(12, 144, 336, 126);
    // Drawn before the panel, which covers whatever part of the turtle reaches below its top edge.
    drawMascot(canvas, {box.centre().x, box.y - 39}, 0.85, mood);
    {
        const auto placed = canvas.at({box.x, box.y}, 0, kSceneryScale);
        const Box panel(0, 0, box.width / kSceneryScale, box.height / kSceneryScale);
        drawPanel(canvas, panel, 22);
        drawProps(canvas, {{Bush, {16, panel.bottom() - 12}, 30},
                           {Flower, {18, panel.bottom() - 14}, 14},
                           {Shell, {panel.right() - 46, panel.bottom() - 6}, 14, -0.4},
                           {Starfish, {panel.right() - 14, panel.bottom() - 14}, 23, 0.3}});
    }
    for (int color = 0; color < kOrbColors; ++color) {
        // The row of seven runs from x = 90 to 270, centred on the screen's 180. Tilts alternate
        // by colour.
        const auto placed = canvas.at(Point(90 + 30 * color, 175), color % 2 == 0 ? -0.2 : 0.16, 1.2);
        // A piece of a single cell, because drawPiece adds the shadow that drawBlock leaves out.
        drawPiece(canvas, {Point()}, color);
    }
}

}  // namespace

void drawBoard(Canvas& canvas) {
    {
        const auto scaled = canvas.at({}, 0, kSceneryScale);
        drawSeascape(canvas, kScenery,
                     {.islands = {{{380, 290},
                                   {520, 256},
                                   {620, 290},
                                   {760, 250},
                                   {860, 600},
                                   {780, 1000},
                                   {400, 1000},
                                   {320, 600}}},
                      .lawns = {{{440, 850}, {520, 858}, {600, 878}, {760, 846}, {760, 950}, {440, 950}}}});
        // In scenery units, so halve them for the screen. The props with x from 494 to 524 stand
        // in or beside the narrow strip between the right post, which ends at 240 px, and the
        // cards, which begin at 260.6.
        drawProps(canvas, {{Fish, {502, 70}, 12, 1.5},
                           {Fish, {508, 108}, 9, 1.7},
                           {Skerry, {500, 196}, 13},
                           {Starfish, {502, 420}, 14, 0.3},
                           {Rock, {498, 556}, 11},
                           {Rock, {508, 574}, 6},
                           {Shell, {502, 742}, 12, -0.4},
                           {Bush, {494, 872}, 36},
                           {Flower, {524, 878}, 12},
                           {Bush, {706, 886}, 34},
                           {Flower, {672, 880}, 10}});
    }
    // Covers the scenery on the left with opaque water; the posts then stand along both of its
    // sides.
    drawWell(canvas);
    drawPost(canvas, 0);
    drawPost(canvas, kWell.right());

    drawPreview(canvas);
    // Sits at y = 126, between the preview and the first card, and is drawn before that card so
    // that the card lies in front.
    drawMascot(canvas, place(kColumn, 0.718), 0.54);
    drawCard(canvas, place(kColumn, 8.0 / 13), place(kColumn, 7.0 / 13));
    drawCard(canvas, place(kColumn, 6.0 / 14), kScore);
    drawPlate(canvas, kBackButton, {0xFFEC80, 0xFFB030, palette::kOrange.dark});
    drawPlate(canvas, kPauseButton, {0xD4F878, 0x78D038, palette::kGreen.dark});
}

void drawTitle(Canvas& canvas) {
    {
        const auto scaled = canvas.at({}, 0, kSceneryScale);
        drawSeascape(canvas, kScenery,
                     {.islands = {{{-40, 600},
                                   {130, 540},
                                   {360, 520},
                                   {590, 540},
                                   {760, 600},
                                   {800, 900},
                                   {360, 1020},
                                   {-80, 900}}},
                      .lawns = {{{-40, 700}, {70, 690}, {140, 790}, {190, 930}, {-40, 930}},
                                {{760, 720}, {660, 716}, {590, 810}, {550, 930}, {760, 930}}}});
        sunburst(canvas, {360, 230}, 400, 14, {kWhite, 0.28});
        drawProps(canvas, {{Bush, {130, 850}, 40},
                           {Flower, {150, 828}, 14},
                           {Palm, {24, 770}, 112},
                           {Bush, {600, 860}, 38},
                           {Flower, {584, 842}, 11},
                           {Palm, {706, 800}, 100},
                           {Crab, {400, 800}, 42, 0.08},
                           {Starfish, {136, 630}, 21, 0.3},
                           {Shell, {590, 640}, 18, 0.4},
                           {Shell, {500, 856}, 11, -0.5},
                           {Rock, {506, 736}, 15},
                           {Rock, {526, 752}, 8}});
    }
    const auto tumble = [&](Point position, double angle, const Points& cells, int color) {
        // A piece turns about its cell {0, 0}, not about its middle, and its cells are 16 * 1.25 =
        // 20 px wide. The transform ends with each call, so pieces do not affect one another.
        const auto placed = canvas.at(position, angle, 1.25);
        drawPiece(canvas, cells, color);
    };
    tumble({24, 92}, -0.3, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, 5);
    tumble({62, 30}, 0.2, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, 2);
    tumble({250, 26}, -0.25, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 4);
    tumble({322, 50}, 0.35, {{0, 0}, {0, 1}, {0, 2}, {-1, 2}}, 6);
    tumble({112, 384}, -0.12, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}, 3);
    // After the pieces and before the sign, so the turtle is in front of the first and behind the
    // second.
    drawMascot(canvas, {180, 76}, 1.05, Mood::Joyful);

    const Box sign(22, 124, 316, 128);
    drawFrame(canvas, sign);
    rope(canvas, roundedRect(sign.grown(-5.5), 8).flattened(), 4.5);
    const Path face = roundedRect(sign.grown(-11), 6);
    hollow(canvas, face, {0x7838C8, 0x46208A, 0x1C0A3C}, 3);
    {
        const auto clipped = canvas.clip(face);
        sunburst(canvas, sign.centre(), 210, 18, {0xFF9CF0, 0.2});
        // Centred 40 px below the sign, so only the upper part of the glow rises into the face.
        glow(canvas, {sign.centre().x, sign.bottom() + 40}, 150, {0xEE4678, 0.6});
    }
    sparkle(canvas, {50, 148}, 7);
    sparkle(canvas, {308, 222}, 5);

    const auto placed = canvas.at(place(0.5, 0.3) + Point(0, 2));
    drawPillButton(canvas, 156, 52, {0xFF7896, 0xDC2C60, palette::kPink.dark}, "");
}

void drawPause(Canvas& canvas) {
    // The pause button is left under the veil here, unlike on the game over screen.
    drawVeil(canvas, {kBackButton});
    drawNotice(canvas, Mood::Asleep);
    drawPlate(canvas, Box::around(place(0.5, 0.25), 140, 42), {0xFFF6B0, 0xFFD040, palette::kGold.dark});
}

void drawGameOver(Canvas& canvas) {
    drawVeil(canvas, {kBackButton, kPauseButton});
    {
        // The final score stays lit too.
        const auto erasing = canvas.blend(Blend::Erase);
        // Must be done before the notice and within its own braces, or the notice would be drawn
        // in erasing mode.
        canvas.fill(recessAt(kScore), kWhite);
    }
    drawNotice(canvas, Mood::Sad);
}

}  // namespace assets::plom
