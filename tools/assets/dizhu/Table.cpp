/*
 * Draws the table the game is played on, the furniture laid over it and the buttons. The backdrop
 * is built from back to front: beach, table top, darkened edges, then the name plates. One outline
 * function, called with growing insets, gives the rim, rope, felt and stitches, so they stay
 * parallel when the table's shape changes. Furniture and buttons are saved as separate pictures,
 * each drawn round its own centre.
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

constexpr Tones kFelt{0x28B4A0, 0x0C7878, 0x06384C};
constexpr Color kStitch{0xC8FFE8, 0.3};
constexpr double kRimWidth = 46;
/// The middles of the portraits.
constexpr Point kSeats[] = {{112, 600}, {1600, 120}, {112, 120}};

/// The outline of the table's top, which is wider than the screen.
Path tableTop(double inset) {
    // A rounded rectangle made from an ellipse. The power 0.62 pushes points outwards between the
    // axes: at 45 degrees 0.707 becomes 0.807, so the point lies at about (1880, 986) instead of
    // (1766, 942). The sides reach x = -180 and 2100, beyond the screen.
    const Points edge = sample(720, [](double share) {
        const auto squared = [](double value) {
            // The sign is taken off first and put back afterwards, as std::pow gives NaN for a
            // negative base with a fractional exponent.
            return std::copysign(std::pow(std::abs(value), 0.62), value);
        };
        return Point(960 + 1140 * squared(std::cos(share * kTurn)),
                     634 + 436 * squared(std::sin(share * kTurn)));
    });
    // The inset is negated, so a larger one gives a smaller outline: 0 for the rim, 23 for the
    // rope, 46 for the felt and 72 for the stitches.
    return polygon(offset(resampled(edge, 6), -inset));
}

void drawBeach(Canvas& canvas) {
    const Points shore = {{-160, 120}, {200, 96},   {520, 128},   {960, 140},  {1400, 128},
                          {1720, 96},  {2080, 120}, {2200, 1200}, {960, 1400}, {-280, 1200}};
    drawSeascape(canvas, kScreen, {.islands = {shore}});
    drawProps(canvas, {{Boat, {610, 48}, 58, -0.12},
                       {Fish, {470, 34}, 15, 0.2},
                       {Fish, {438, 52}, 12, 0.1},
                       {Lifebuoy, {1424, 50}, 26, 0.4},
                       {Skerry, {1160, 26}, 20},
                       {Crab, {560, 172}, 34, -0.1},
                       {Starfish, {712, 170}, 20, 0.3},
                       {Shell, {1180, 174}, 15, 0.4},
                       {Starfish, {1420, 182}, 19, -0.4},
                       {Palm, {-10, 0}, 104},
                       {Palm, {1930, -14}, 96},
                       {Starfish, {130, 1046}, 24, 0.5},
                       {Shell, {1790, 1052}, 20, -0.4},
                       {Bush, {16, 1060}, 66},
                       {Bush, {1906, 1060}, 66},
                       {Flower, {44, 1030}, 20},
                       {Flower, {1876, 1034}, 20}});
}

void drawTableTop(Canvas& canvas) {
    Random random(8);
    const Path rim = tableTop(0);
    solid(canvas, rim, {0xD89C58, kWood.base, kWood.dark}, {.outline = 2.5, .bevel = 6, .shadow = 10});
    {
        // Keeps the grain on the wood. The brace ends it before the rope is laid.
        const auto clipped = canvas.clip(rim);
        woodGrain(canvas, kScreen, random);
    }
    // Half the rim's width puts the rope midway between the table's edge and the felt.
    rope(canvas, tableTop(kRimWidth / 2).flattened(), 13);

    const Path felt = tableTop(kRimWidth);
    outlined(canvas, felt, radial({960, 520}, 1150, {kFelt.light, kFelt.base, darker(kFelt.base, 0.3)}),
             kWood.dark, 2.5);
    // This one lasts to the end of the function, so the light, specks, stitches and inner shadow
    // all stop at the felt's edge.
    const auto clipped = canvas.clip(felt);
    drawCaustics(canvas, kScreen, {kWhite, 0.035}, random, 110);
    speckle(canvas, kScreen, 14000, {kFelt.dark, 0.2}, random, 1.3);
    canvas.stroke(tableTop(kRimWidth + 26), kStitch, 3, {14, 12});
    canvas.innerShadow(felt, {kFelt.dark, 0.7}, {12, {2, 10}});
}

/// The game writes a seat's name and score here.
void drawNamePlate(Canvas& canvas, Point seat) {
    const auto placed = canvas.at(seat + Point(0, 113));
    // Starts left of the seat's middle and reaches further to the right: for a seat at x = 112 it
    // runs from 20 to 328. The two slots leave 8 px at either end and 6 px between them, so the
    // three boxes must change together.
    const Box plate(-92, -27, 308, 54);
    dropShadow(canvas, pill(plate), 5);
    drawPlank(canvas, plate, 27);
    drawSlot(canvas, {-84, -20, 160, 40}, 20);
    drawSlot(canvas, {82, -20, 126, 40}, 20);
}

/// Faint, as the player's cards are laid over it.
void drawEmblem(Canvas& canvas) {
    const auto aboveTheReadyButton = canvas.at({0, -20});
    // Holds for the rest of the function, so word, suits and lines fade alike.
    const auto faint = canvas.layer(0.3);
    drawArchedText(canvas, "Dou Dizhu", {0, -22}, 900, {.size = 116, .top = kFelt.dark});
    for (int suit = 0; suit < 4; ++suit) {
        // Centres the four suits on the picture at x = -93, -31, 31 and 93, between the two lines
        // drawn below.
        canvas.fill(suitPath(Suit{suit}).placed({(suit - 1.5) * 62, 66}, 0, 0.38), kFelt.dark);
    }
    canvas.stroke(Path("M-250 68 H-140 M140 68 H250"), kFelt.dark, 5);
}

/// At twice the size shown.
void drawTray(Canvas& canvas) {
    // Leaves 30 px at the sides and 34 above and below in the picture of 540 by 360, which gives
    // the shadow room.
    const Box tray = Box::around({}, 480, 292);
    dropShadow(canvas, roundedRect(tray, 44), 12);
    drawPlank(canvas, tray, 44);
    hollow(canvas, roundedRect(tray.grown(-24), 26), kFelt, 8);
    // Three card places, 104 px wide and 136 apart, have gaps of 32 px. They end at 188 px from
    // the middle, inside the felt, which ends at 216.
    for (const double x : {-136.0, 0.0, 136.0}) {
        canvas.stroke(roundedRect(Box::around({x, 0}, 104, 160), 14), kStitch, 5, {12, 12});
        drawText(canvas, "?", {x, 0}, {.size = 90, .top = kStitch});
    }
}

void drawLandlordBadge(Canvas& canvas) {
    glow(canvas, {0, -10}, 58, {0xFFF0A0, 0.9});
    {
        const auto placed = canvas.at({2, 42}, 0, 1.15);
        drawCrown(canvas);
    }
    // Drawn after the crown so that the label covers its lower part where they meet.
    solid(canvas, pill(Box::around({2, 26}, 102, 32)), kRed, {.shadow = 2});
    drawText(canvas, "Landlord", {2, 25}, labelStyle(20, kRed.dark));
}

void drawPassBubble(Canvas& canvas) {
    // The tail's foot at y = -38 lies 4 px inside the pill, whose top is at -42, so no gap opens
    // between them.
    solid(canvas, pill(Box::around({}, 184, 84)) + Path("M-26 -38 L-6 -66 L14 -38 Z"), kCream,
          {.outline = 2.5, .bevel = 4, .shadow = 5});
    drawText(canvas, "Pass", {}, {.size = 54, .top = kInk});
}

}  // namespace

void makeTable() {
    saveBackdrop("bg_table.jpg", 1.25, [](Canvas& canvas) {
        drawBeach(canvas);
        drawTableTop(canvas);
        vignette(canvas, kScreen, {kNavy, 0.18});
        // After the vignette, so that the plates by the screen's edges are not darkened.
        for (const Point seat : kSeats) drawNamePlate(canvas, seat);
    });
}

void makeTableFurniture() {
    saveDrawing("d_flag.png", 620, 250, drawEmblem);
    saveDrawing("bottomCardZone.png", 540, 360, drawTray);
    saveDrawing("flag_lord.png", 124, 140, drawLandlordBadge);
    saveDrawing("buchu.png", 216, 144, drawPassBubble);
    saveDrawing("icon_dou.png", 72, 72, [](Canvas& canvas) { drawBean(canvas, {}, 29); });
}

void makeButtons() {
    const auto save = [](const std::string& name, int width, int height, const Tones& tones,
                         std::string_view label, ButtonState state = ButtonState::Normal) {
        saveSprite(name, pillButton(width, height, tones, label, state));
    };
    const auto saveTurnButton = [&](const std::string& stem, const Tones& tones, std::string_view label) {
        save(stem + ".png", 280, 124, tones, label);
        // Turn buttons need a second picture for when they cannot be pressed: the stem item_tishi
        // gives item_tishi.png and item_tishi_d.png. Both have the same size, so one can take the
        // other's place.
        save(stem + "_d.png", 280, 124, tones, label, ButtonState::Disabled);
    };
    saveTurnButton("item_tishi", kBlue, "Hint");
    saveTurnButton("item_buchu", kOrange, "Pass");
    saveTurnButton("item_chupai", kGreen, "Play");
    save("item_zhunbei.png", 360, 144, kGreen, "Ready");
    save("item_qiangdizhu.png", 254, 120, kGreen, "Bid");
    save("item_buqiang.png", 254, 120, kOrange, "No bid");
    save("item_begin.png", 440, 168, kGreen, "Play");
    save("item_exit.png", 440, 168, kPink, "Exit");
    saveSprite("item_back.png", roundButton(124, kOrange, Icon::Back));
}

}  // namespace assets::dizhu
