// The counters, the buttons and the panels.

#include "assets/tdef/Jobs.h"
#include "assets/tdef/Parts.h"
#include "assets/tdef/Towers.h"

namespace assets::tdef {
namespace {

/// The game centres a counter's number 15 px above the picture's bottom edge and `textX` from its left one.
Picture counter(int width, double textX, double slotWidth, const Drawing& emblem) {
    constexpr int kHeight = 46;
    return render(width, kHeight, [&](Canvas& canvas) {
        const Box slot(textX - slotWidth / 2 - 20, kHeight - 30, slotWidth + 20, 29);
        drawSlot(canvas, slot, 14);
        const auto placed = canvas.at({slot.x, 25});
        emblem(canvas);
    });
}

void makeCounters() {
    savePicture("UI/money.png", counter(284, 160, 88, [](Canvas& canvas) { drawCoin(canvas, {}, 19); }));
    savePicture("UI/core.png", counter(316, 140, 54, [](Canvas& canvas) { drawEgg(canvas, {0, -1}, 14.5); }));
}

void makePauseButton() {
    constexpr int kSize = 84;
    savePicture("UI/pause.png", roundButton(kSize, palette::kOrange, Path()));
    for (const auto& [file, icon] :
         {std::pair("UI/pause1.png", Icon::Pause), {"UI/continue.png", Icon::Play}}) {
        savePicture(file, renderCentered(48, 48, [sign = iconPath(icon)](Canvas& canvas) {
                        const auto onFace = canvas.at({0, -4.5}, 0, 0.86);
                        drawSign(canvas, sign, palette::kOrange.dark);
                    }));
    }
}

/// The game's buttons stand at x 190 of the 400, so the panel is drawn round that line.
void drawExitPanel(Canvas& canvas) {
    const Box parchment = drawPanel(canvas, Box::around({190, 152}, 340, 266), 17);
    {
        const auto clipped = canvas.clip(roundedRect(parchment, 18));
        sunburst(canvas, parchment.centre(), 210, 16, {palette::kGold.base, 0.3});
    }
    Random random(3);
    for (const Point corner : {Point(36, 262), Point(344, 262)}) drawBush(canvas, corner, 27, kBeach, random);
    drawFlower(canvas, {36, 260}, 13);
    drawStarfish(canvas, {344, 260}, 16, 0.3);
    drawShell(canvas, {36, 36}, 15, -0.7);
    drawShell(canvas, {344, 36}, 15, 0.7, 0xC4A8FF);
}

void makeExitPanel() {
    savePicture("UI/panel_endgame.png", render(400, 300, drawExitPanel));
    savePicture("UI/button_restart.png", pillButton(236, 74, palette::kOrange, "Restart"));
    savePicture("UI/button_back.png", pillButton(236, 74, palette::kBlue, "Back"));
    savePicture("UI/button_next.png", pillButton(236, 74, palette::kGreen, "Next"));
}

void drawTowerPanel(Canvas& canvas, double phase) {
    solid(canvas, roundedPolygon({{-16, 26}, {16, 26}, {0, 40}}, 0.15), palette::kGold, {1.2, 0});
    drawPlank(canvas, {-97, -38, 194, 71}, 16, {0xD89C58, 0x9C5C2A, 0x4A240C});
    for (const double side : {-1.0, 1.0}) {
        rope(canvas, {{side * 85, -33}, {side * 85, 31}}, 7);
        const auto turning = canvas.at({side * 85, -3}, side * phase * kTurn / 5);
        drawFlower(canvas, {}, 9.5, side < 0 ? 0xFF5A7C : 0xFFB030);
    }
}

/// A button of the tower panel, whose buttons stand 50 px apart: a tile over a sum of money.
Picture tile(const Tones& tones, const std::string& sum, const Drawing& emblem) {
    return renderCentered(50, 72, [&](Canvas& canvas) {
        const Path face = roundedRect({-22.5, -34, 45, 63}, 8);
        solid(canvas, face, {lighter(tones.light, 0.65), tones.light, tones.dark}, {.bevel = 2});
        {
            const auto clipped = canvas.clip(face);
            emblem(canvas);
            canvas.fill(rectangle({-25, 12, 50, 18}),
                        vertical(12, 29, {mix(tones.base, tones.dark, 0.5), tones.dark}));
        }
        drawCoin(canvas, {-14.5, 20.5}, 5.5);
        TextStyle style = labelStyle(16, darker(tones.dark, 0.4));
        style.maxWidth = 27;
        drawText(canvas, sum, {6, 20}, style);
    });
}

void makeTowerIcons() {
    constexpr Tones kFamilyTones[] = {palette::kViolet, palette::kOrange, palette::kGreen};
    const Json::Value table = readJson("Info/tower.json");
    for (int type = 0; type < std::ssize(kTowers); ++type) {
        const std::string cost = table[kTowers[type].key][1].asString();
        savePicture(numbered("UI/icon_tower", type),
                    tile(kFamilyTones[type / 3], cost, [type](Canvas& canvas) {
                        const auto small = canvas.at({0, 7}, 0, 0.55);
                        kTowers[type].draw(canvas, 0);
                    }));
    }

    const Picture sell = tile(palette::kPink, "+50", [](Canvas& canvas) {
        for (const Point coin : {Point(-8, -18), Point(8, -18), Point(0, -22)}) drawCoin(canvas, coin, 9);
        drawText(canvas, "Sell", {0, 0}, labelStyle(19, palette::kPink.dark));
    });
    savePicture("UI/icon_destroy.png", sell);
    savePicture("TestUI/icon_tower.png", sell);
}

}  // namespace

void makeControls() {
    makeCounters();
    makePauseButton();
    makeExitPanel();
    saveFlipbook({"UI/panel_tower", 11, 200, 80}, drawTowerPanel);
    makeTowerIcons();
    savePicture("UI/mask.png", render(8, 8, [](Canvas& canvas) {
                    canvas.paint({palette::kNight.dark, 0.36});
                }));
}

}  // namespace assets::tdef
