// The counters, the buttons and the panels.

#include "assets/tdef/Jobs.h"
#include "assets/tdef/Parts.h"
#include "assets/tdef/Towers.h"

namespace assets::tdef {
namespace {

/// The game places a counter by its centre and its number from its left edge, hence these widths. The
/// board behind the two is part of the map.
void makeCounters() {
    // Positions count from the centre of the picture, so the coin stands 142 - 44 = 98 px from the
    // left edge and the egg 158 - 64 = 94 px. A new width moves both the icon and the number.
    saveSprite("UI/money.png", 284, 38, [](Canvas& canvas) { drawCoin(canvas, {-44, 0}, 17); });
    saveSprite("UI/core.png", 316, 38, [](Canvas& canvas) { drawEgg(canvas, {-64, 0}, 13); });
}

// The button is saved blank, with an empty path for its sign, and the two signs are saved as
// pictures of their own. Their offset and scale have to suit the face drawn here.
void makePauseButton() {
    constexpr int kSize = 84;
    saveSprite("UI/pause.png", kSize, kSize, [](Canvas& canvas) {
        const auto lifted = canvas.at({0, -2});
        drawRoundButton(canvas, 34, palette::kOrange, Path());
    });
    for (const auto& [file, icon] :
         {std::pair("UI/pause1.png", Icon::Pause), {"UI/continue.png", Icon::Play}}) {
        saveSprite(file, 48, 48, [sign = iconPath(icon)](Canvas& canvas) {
            const auto onFace = canvas.at({0, -4.5}, 0, 0.86);
            drawSign(canvas, sign, palette::kOrange.dark);
        });
    }
}

/// The game's buttons stand at x 190 of the 400, so the panel is drawn round that line.
void drawExitPanel(Canvas& canvas) {
    // Moves the origin from the centre to the top left corner, so that what follows is in pixels
    // of the 400 by 300 picture. The panel then spans x 20 to 360 and y 19 to 285.
    const auto fromCorner = canvas.at({-200, -150});
    const Box parchment = drawPanel(canvas, Box::around({190, 152}, 340, 266), 17);
    {
        // The clip lasts as long as this variable. The inner block ends it before the plants and
        // shells, which may reach over the edge of the parchment.
        const auto clipped = canvas.clip(roundedRect(parchment, 18));
        sunburst(canvas, parchment.centre(), 210, 16, {palette::kGold.base, 0.3});
    }
    // The fixed seed gives the same bushes in each run. They are drawn first, as the flower and
    // the starfish lie on top of them.
    Random random(3);
    for (const Point corner : {Point(36, 262), Point(344, 262)}) drawBush(canvas, corner, 27, kBeach, random);
    drawFlower(canvas, {36, 260}, 13);
    drawStarfish(canvas, {344, 260}, 16, 0.3);
    drawShell(canvas, {36, 36}, 15, -0.7);
    drawShell(canvas, {344, 36}, 15, 0.7, 0xC4A8FF);
}

// The pill is 14 px smaller than the file in height and sits 2 px high, which leaves 5 px above it
// and 9 px below.
void makeButton(const std::string& name, const Tones& tones, std::string_view label) {
    saveSprite("UI/button_" + name + ".png", 250, 74, [&](Canvas& canvas) {
        const auto lifted = canvas.at({0, -2});
        drawPillButton(canvas, 234, 60, tones, label);
    });
}

void makeExitPanel() {
    saveSprite("UI/panel_endgame.png", 400, 300, drawExitPanel);
    makeButton("restart", palette::kOrange, "Restart");
    makeButton("back", palette::kBlue, "First level");
    makeButton("next", palette::kGreen, "Next level");
}

void drawTowerPanel(Canvas& canvas, double phase) {
    // The pointer comes before the plank, which ends at y 33 and hides its upper part. Its tip at
    // y 40 is the very bottom of the 80 px picture.
    solid(canvas, roundedPolygon({{-16, 26}, {16, 26}, {0, 40}}, 0.15), palette::kGold, {1.2, 0});
    drawPlank(canvas, {-97, -38, 194, 71}, 16, {0xD89C58, 0x9C5C2A, 0x4A240C});
    // The sides mirror each other, and the flowers turn in opposite directions. A loop turns them
    // by a fifth of a circle, so it closes only while the flower looks the same after such a step.
    for (const double side : {-1.0, 1.0}) {
        rope(canvas, {{side * 85, -33}, {side * 85, 31}}, 7);
        const auto turning = canvas.at({side * 85, -3}, side * phase * kTurn / 5);
        drawFlower(canvas, {}, 9.5, side < 0 ? 0xFF5A7C : 0xFFB030);
    }
}

/// A button of the tower panel, whose buttons stand 50 px apart: a tile over a sum of money.
void makeTile(const std::string& file, const Tones& tones, const std::string& sum, const Drawing& emblem) {
    saveSprite(file, 50, 72, [&](Canvas& canvas) {
        const Path face = roundedRect({-22.5, -34, 45, 63}, 8);
        solid(canvas, face, {lighter(tones.light, 0.65), tones.light, tones.dark}, {.bevel = 2});
        {
            // The clip keeps the emblem and the dark strip within the rounded face. The strip is
            // filled after the emblem, so a tall tower is cut off at y 12 and the sum stays
            // readable.
            const auto clipped = canvas.clip(face);
            emblem(canvas);
            canvas.fill(rectangle({-25, 12, 50, 18}),
                        vertical(12, 29, {mix(tones.base, tones.dark, 0.5), tones.dark}));
        }
        drawCoin(canvas, {-14.5, 20.5}, 5.5);
        TextStyle style = labelStyle(16, darker(tones.dark, 0.4));
        // The sum is centred on x 6, so 27 px run from -7.5 to 19.5: clear of the coin, which ends
        // at -9, and inside the face, which ends at 22.5. Longer sums have to fit that width.
        style.maxWidth = 27;
        drawText(canvas, sum, {6, 20}, style);
    });
}

// Towers come in families of three, so types 0 to 2 are violet, 3 to 5 orange and 6 to 8 green. A
// tenth tower would need a fourth entry in the tones. The cost is the second entry of the tower's
// row, used as text.
void makeTowerIcons() {
    constexpr Tones kFamilyTones[] = {palette::kViolet, palette::kOrange, palette::kGreen};
    const Json::Value table = readJson("Info/tower.json");
    for (int type = 0; type < std::ssize(kTowers); ++type) {
        const std::string cost = table[kTowers[type].key][1].asString();
        makeTile(numbered("UI/icon_tower", type), kFamilyTones[type / 3], cost, [type](Canvas& canvas) {
            const auto small = canvas.at({0, 7}, 0, 0.55);
            kTowers[type].draw(canvas, 0);
        });
    }

    // One picture under two names. The sum is written here and not read from the table, so it has
    // to be kept in step with the game by hand.
    for (const char* file : {"UI/icon_destroy.png", "TestUI/icon_tower.png"}) {
        makeTile(file, palette::kPink, "+50", [](Canvas& canvas) {
            for (const Point coin : {Point(-8, -18), Point(8, -18), Point(0, -22)}) drawCoin(canvas, coin, 9);
            drawText(canvas, "Sell", {0, 0}, labelStyle(19, palette::kPink.dark));
        });
    }
}

}  // namespace

// The jobs are independent, as each writes files of its own, so their order is free.
void makeControls() {
    makeCounters();
    makePauseButton();
    makeExitPanel();
    saveFlipbook({"UI/panel_tower", 11, 200, 80}, drawTowerPanel);
    makeTowerIcons();
    // A single flat colour loses nothing when it is stretched, so 8 by 8 pixels are enough.
    savePicture("UI/mask.png", render(8, 8, [](Canvas& canvas) {
                    canvas.paint({palette::kNight.dark, 0.36});
                }));
}

}  // namespace assets::tdef
