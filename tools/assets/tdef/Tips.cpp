// The messages that the game flashes in the middle of the screen.

#include "assets/tdef/Jobs.h"
#include "assets/tdef/Parts.h"

namespace assets::tdef {
namespace {

void makeBanner(const std::string& file, std::string_view title, const Tones& tones) {
    saveSprite(file, 560, 170, [&](Canvas& canvas) { drawRibbon(canvas, {0, -18}, 400, title, tones); });
}

/// The turtle looks over the banner.
void makeVerdict(const std::string& file, std::string_view title, const Tones& tones, Mood mood, Color rays) {
    saveSprite(file, 560, 380, [&](Canvas& canvas) {
        // The rays go down first and the ribbon last, so the turtle hides the middle of the rays
        // and the ribbon then covers whatever part of the turtle reaches down to it.
        sunburst(canvas, {}, 188, 14, rays);
        drawMascot(canvas, {0, -52}, 1.35, mood);
        drawRibbon(canvas, {0, 52}, 400, title, tones);
    });
}

void drawNoMoney(Canvas& canvas) {
    drawPlank(canvas, Box::around({}, 440, 76), 24);
    drawSlot(canvas, Box::around({}, 420, 56), 18);
    drawCoin(canvas, {-176, 0}, 20);
    TextStyle style = labelStyle(38, palette::kRed.dark);
    // If the text is centred on x 22, this limit keeps it between -143 and 187, clear of the coin
    // that ends at -156 and inside the slot that ends at 210.
    style.maxWidth = 330;
    drawText(canvas, "Not enough coins", {22, -2}, style);
}

}  // namespace

void makeTips() {
    makeBanner("Tip/tip0.png", "Here they come!", palette::kOrange);
    makeBanner("Tip/tip1.png", "Final wave!", palette::kRed);
    makeVerdict("Tip/tip2.png", "Victory!", palette::kPink, Mood::Joyful, {0xFFF8C0, 0.95});
    // The picture is 12 larger than the plank in both directions, which leaves 6 on every side.
    saveSprite("Tip/tip3.png", 452, 88, drawNoMoney);
    makeVerdict("Tip/tip4.png", "The nest is lost", palette::kViolet, Mood::Sad, {palette::kShadow, 0.5});
}

}  // namespace assets::tdef
