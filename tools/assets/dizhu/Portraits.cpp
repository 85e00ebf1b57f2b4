/*
 * Draws round animal portraits and the wooden frame that goes with them, and saves each as a
 * picture of its own. A table row describes one portrait, and the rows are drawn in order, so a
 * row's position gives the number in its file name. Portrait and frame take their sizes from the
 * same radius, so they change together.
 */
#include "assets/dizhu/Animals.h"
#include "assets/dizhu/Costumes.h"
#include "assets/dizhu/Screens.h"
#include "assets/kit/Kit.h"

namespace assets::dizhu {
namespace {

using namespace palette;

constexpr double kRadius = 76;

struct Sitter {
    Head head;
    // Null leaves the head bare. Otherwise it is drawn after the head and under the same
    // placement, so it lies on top.
    void (*costume)(Canvas&);
    Tones shirt;
    Tones sky;
    Mood mood = Mood::Happy;
};

constexpr Sitter kSitters[] = {
    {drawTurtleHead, drawSailorCap, kNight, kBlue},
    {drawTigerHead, drawSunglasses, kPink, kViolet},
    {drawPandaHead, drawStrawHat, kBlue, kGreen},
    {drawFoxHead, nullptr, kGreen, kBlue},
    {drawCatHead, drawBlossom, kPink, kGold},
    {drawBearHead, drawBobbleHat, kRed, kBlue},
    {drawRabbitHead, nullptr, kViolet, kPink},
    {drawPigHead, drawTopHat, kNight, kGreen, Mood::Joyful},
    {drawMonkeyHead, drawBandana, kBlue, kGold},
    {drawKoalaHead, drawBlossom, kOrange, kGreen, Mood::Joyful},
    {drawFrogHead, nullptr, kGold, kViolet},
    {drawPenguinHead, drawBobbleHat, kGreen, kOrange},
    {drawOwlHead, drawSpectacles, kWood, kBlue},
    {drawWalrusHead, drawSailorCap, kNight, kPink},
};

void drawPortrait(Canvas& canvas, const Sitter& sitter) {
    const Path disc = circle({}, kRadius);
    {
        // Holds until the closing brace, so the sky, shirt and inner shadow end at the disc.
        const auto clipped = canvas.clip(disc);
        canvas.paint(
            radial({0, -10}, 96, {lighter(sitter.sky.light, 0.6), sitter.sky.light, sitter.sky.base}));
        sunburst(canvas, {}, 130, 12, {kWhite, 0.5});
        solid(canvas, ellipse({0, 80}, 52, 38), sitter.shirt, {.bevel = 4, .shadow = 2});
        onBothSides(canvas, [&] {
            solid(canvas, Path("M0 56 L24 42 L28 54 L13 67 Z"), kWhiteFur, {1.2, 1.5, 1});
        });
        canvas.innerShadow(disc, {kShadow, 0.45}, {3, {1, 3}});
    }
    // Ears and hats may stand out of the disc.
    const auto placed = canvas.at({0, 4}, 0, 1.08);
    sitter.head(canvas, sitter.mood);
    if (sitter.costume) sitter.costume(canvas);
}

void drawFrame(Canvas& canvas) {
    constexpr double kShownAt = 0.8;
    // The outer radius of 76 + 14 = 90 becomes 90 / 0.8 = 112.5, which stays inside the 128 px
    // from the centre to the picture's edge.
    const auto enlarged = canvas.at({}, 0, 1 / kShownAt);
    solid(canvas, circle({}, kRadius + 14), kWood, {.outline = 2, .bevel = 3, .shadow = 4});
    rope(canvas, circle({}, kRadius + 7).flattened(), 8);
    canvas.fill(circle({}, kRadius + 1.5), kWood.dark);
}

}  // namespace

void makePortraits() {
    int number = 0;
    for (const Sitter& sitter : kSitters) {
        // Numbers start at 1, so the turtle gets 1 and the walrus 14. A row inserted in the middle
        // renumbers the ones after it.
        saveDrawing(numbered("head/vtouxiang_", ++number, 2), 160, 160,
                    [&](Canvas& canvas) { drawPortrait(canvas, sitter); });
    }
    saveDrawing("avator_bg1.png", 256, 256, drawFrame);
}

}  // namespace assets::dizhu
