/*
 * Builds animal heads out of shared parts, layered by the order of the calls. Apart from the
 * turtle, which borrows the mascot's head, each begins with its ears, if it has any, then lays the
 * skull over their roots and puts the features on top. The mood is handed down to the eyes and,
 * where there is one, the mouth; coat and ears don't change with it. Mirroring, clipping and
 * placing last as long as the local object that holds them, so the scope of these objects matters
 * as much as the order of drawing.
 */
#include "assets/dizhu/Animals.h"

#include "assets/kit/Kit.h"

namespace assets::dizhu {
namespace {

constexpr Color kLine = 0x40202C;
constexpr Color kInnerEar = 0xFFA4B0;
constexpr Color kMuzzle = 0xFFF6E4;
constexpr Relief kFurRelief{1.6, 3.5, 2.5};
constexpr Point kEye{19, 1};

// The curve reaches from y = -38 to y = 42. Hats and markings are drawn to these measures, so a
// change here has to be followed there.
Path roundSkull() {
    return Path(
        "M0 -38 C28 -38 43 -22 45 -2 C53 26 30 42 0 42 C-30 42 -53 26 -45 -2 C-43 -22 -28 -38 0 -38 Z");
}

// It has the same top and bottom as roundSkull(), but pointed tufts of fur at the cheeks, which
// reach x = 55.
Path tuftedSkull() {
    return Path(
        "M0 -38 C26 -38 42 -24 45 -4 L55 8 L48 11 L54 21 L44 24 C34 37 18 42 0 42 C-18 42 -34 37 -44 24 "
        "L-54 21 L-48 11 L-55 8 L-45 -4 C-42 -24 -26 -38 0 -38 Z");
}

/// `markings` draws the right half of the coat's pattern, within the skull.
void drawSkull(Canvas& canvas, const Path& skull, const Tones& fur,
               const std::function<void()>& markings = {}) {
    solid(canvas, skull, fur, kFurRelief);
    if (markings) {
        // The clip lets markings run past the edge of the skull without spilling. It ends with
        // this block, before the highlight is painted.
        const auto clipped = canvas.clip(skull);
        onBothSides(canvas, markings);
        // The markings have covered the shading that solid() gave the rim, so it is laid on again
        // over them.
        canvas.innerShadow(skull, {fur.dark, 0.22}, {2, {-1.5, -3}});
    }
    canvas.softFill(ellipse({-18, -27}, 11, 4, -0.4), {kWhite, 0.5}, {1.2});
}

// Has to be called before drawSkull(), which hides the inner ends of the ears. The coloured inside
// is the ear's own outline shrunk to 0.58 about the middle of its bounds: a round ear of radius 15
// gets an inside of radius 8.7.
void drawEars(Canvas& canvas, const Path& rightEar, const Tones& fur, Color inside) {
    const Point middle = rightEar.bounds().centre();
    onBothSides(canvas, [&] {
        solid(canvas, rightEar, fur, {1.6, 2.5, 2});
        canvas.softFill(rightEar.moved(-middle).placed(middle, 0, 0.58), inside, {0.6});
    });
}

void drawRoundEars(Canvas& canvas, const Tones& fur, Color inside) {
    drawEars(canvas, circle({34, -31}, 15), fur, inside);
}

// `height` is how far the tip lies above the origin before its corner is rounded: 62 for the fox,
// 54 for the cat.
void drawPointedEars(Canvas& canvas, const Tones& fur, Color inside, double height) {
    drawEars(canvas, roundedPolygon({{8, -30}, {44, -height}, {46, -8}}, 0.16), fur, inside);
}

void drawEyes(Canvas& canvas, Mood mood, Point right = kEye, Color lids = kLine, double radius = 8.6) {
    // Only the position is mirrored here, not the canvas, so each eye is drawn the same way round.
    // The vector given to drawEye() has its x towards the nose: -1 for the right eye and 1 for the
    // left.
    for (const double side : {1.0, -1.0}) {
        const Point centre(right.x * side, right.y);
        if (mood == Mood::Joyful) {
            // Joy closes the eye to an upward arch. The arc's centre is 4 px lower than the eye's,
            // which keeps the arch near the middle of the open eye's place.
            canvas.stroke(arc(centre + Point(0, 4), 7.5, kPi + 0.3, kTurn - 0.3), lids, 3);
        } else {
            drawEye(canvas, centre, radius, {-side, mood == Mood::Sad ? 1.6 : 0.4}, kLine);
        }
    }
    if (mood != Mood::Sad) return;
    // The brow's inner end is 6 px higher than its outer one, which gives the worried look.
    onBothSides(canvas, [&] { canvas.stroke(Path("M-8 -16 Q-1 -10 9 -10").moved(right), lids, 2.6); });
    // The tear stands outside onBothSides(), so there is one, under the right eye.
    solid(canvas, Path("M7 7 C13 14 12 19 7.5 19 C3 19 2 14 7 7 Z").moved(right), palette::kBlue,
          {0.7, 1, 0, 0.9});
}

void drawCheeks(Canvas& canvas) {
    onBothSides(canvas, [&] { canvas.softFill(ellipse({33, 17}, 7, 4.5), {0xFF6C80, 0.7}, {1.4}); });
}

// `top` is the height of the corners of an open mouth. `width` stretches sideways only, so a wide
// mouth opens no further than a narrow one.
void drawMouth(Canvas& canvas, Mood mood, double top, double width = 1) {
    const auto placed = canvas.at({0, top});
    // The sad mouth is a bare line with its ends 4 px below its middle, and has no tongue to clip.
    if (mood == Mood::Sad) return canvas.stroke(Path("M-8 8 Q0 0 8 8").scaled(width, 1), kLine, 2);
    const double open = mood == Mood::Joyful ? 1.25 : 0.9;
    const Path mouth = Path("M-10 0 C-4 3 4 3 10 0 C9 14 -9 14 -10 0 Z").scaled(width, open);
    outlined(canvas, mouth, 0x7C1C38, kLine, 1);
    const auto clipped = canvas.clip(mouth);
    // The lower lip's curve is deepest at 0.75 * 14 = 10.5, times `open`. The tongue is centred on
    // that point, so the clip leaves its upper half; for a joyful mouth that is at 13.1.
    canvas.fill(ellipse({0, 10.5 * open}, 6.5 * width, 4.6), 0xFF8094);
}

void drawNose(Canvas& canvas, const Tones& tones) {
    solid(canvas, roundedPolygon({{-7.5, 10}, {7.5, 10}, {0, 19.5}}, 0.35), tones, {0.9, 1});
    canvas.fill(ellipse({-1.5, 12}, 2.2, 1), {kWhite, 0.7});
}

/// Eyes, cheeks, nose and mouth, as most of the furry ones have them.
void drawFace(Canvas& canvas, Mood mood, const Tones& nose, Color lids = kLine) {
    drawCheeks(canvas);
    drawEyes(canvas, mood, kEye, lids);
    canvas.stroke(line({0, 17}, {0, 25}), kLine, 1.5);
    drawMouth(canvas, mood, 23);
    // The nose goes last to cover the upper end of the line, which starts at y = 17, inside the
    // nose's tip.
    drawNose(canvas, nose);
}

void drawWhiskers(Canvas& canvas, Color color) {
    onBothSides(canvas, [&] { canvas.stroke(Path("M27 21 Q42 17 57 19 M27 25 Q42 25 54 31"), color, 1.1); });
}

void drawBeak(Canvas& canvas, double halfWidth, double tip) {
    solid(canvas, roundedPolygon({{0, 6}, {halfWidth, 14}, {0, tip}, {-halfWidth, 14}}, 0.25),
          palette::kOrange, {1.2, 2, 1.5});
}

}  // namespace

// The callback runs twice, first as it is and then with x negated, so it must not count on being
// called once. `mirrored` ends with each pass and leaves the caller's canvas unflipped.
void onBothSides(Canvas& canvas, const std::function<void()>& drawRightHalf) {
    for (const double side : {1.0, -1.0}) {
        const auto mirrored = canvas.stretch(side, 1);
        drawRightHalf();
    }
}

void drawTurtleHead(Canvas& canvas, Mood mood) {
    const auto enlarged = canvas.at({0, -8}, 0, 1.3);
    drawMascotHead(canvas, mood);
}

void drawTigerHead(Canvas& canvas, Mood mood) {
    drawRoundEars(canvas, kTigerFur, kMuzzle);
    drawSkull(canvas, tuftedSkull(), kTigerFur, [&] {
        // The shape starts at x = -1, just across the middle, so that the two halves overlap and
        // no seam shows between them.
        canvas.fill(Path("M-1 11 C12 8 18 16 30 20 C40 23 50 16 58 16 V46 H-1 Z"), kMuzzle);
        canvas.fill(Path("M-1 -32 L15 -29 L-1 -26 Z M-1 -23 L11 -20 L-1 -17.5 Z M46 -18 L30 -10 L48 -9 Z "
                         "M50 -3 L33 4 L54 6 Z"),
                    0x5C240C);
    });
    drawFace(canvas, mood, palette::kPink);
}

void drawPandaHead(Canvas& canvas, Mood mood) {
    drawRoundEars(canvas, kBlackFur, kBlackFur.dark);
    drawSkull(canvas, roundSkull(), kWhiteFur, [&] {
        // The patch is centred near the eye at (19, 1) and has to stay larger than it.
        canvas.fill(ellipse({20.5, 1}, 13.5, 16.5, -0.45),
                    vertical(-16, 18, {kBlackFur.light, kBlackFur.base}));
    });
    // Closed eyes are mere lines and would be lost on the black patches, so joy takes white ones.
    drawFace(canvas, mood, kBlackFur, mood == Mood::Joyful ? kWhite : kLine);
}

void drawFoxHead(Canvas& canvas, Mood mood) {
    constexpr Tones kFur{0xFF9C50, 0xE8541C, 0x701C0C};
    drawPointedEars(canvas, kFur, kMuzzle, 62);
    drawSkull(canvas, tuftedSkull(), kFur,
              [&] { canvas.fill(Path("M-1 18 C8 16 8 -4 24 -4 C36 -4 42 8 58 8 V46 H-1 Z"), kMuzzle); });
    drawFace(canvas, mood, kBlackFur);
}

void drawCatHead(Canvas& canvas, Mood mood) {
    constexpr Tones kFur{0xE4DCFA, 0xA498D8, 0x40306C};
    drawPointedEars(canvas, kFur, kInnerEar, 54);
    drawSkull(canvas, tuftedSkull(), kFur, [&] {
        canvas.fill(ellipse({0, 27}, 22, 17), kWhite);
        canvas.fill(Path("M-1 -38 H3.5 L0 -18 Z M9 -38 H16 L10 -22 Z"), 0x7464B4);
    });
    drawFace(canvas, mood, palette::kPink);
    // Whiskers come after the face, so they lie over the cheeks.
    drawWhiskers(canvas, kFur.dark);
}

void drawBearHead(Canvas& canvas, Mood mood) {
    constexpr Tones kFur{0xD09458, 0x985C2C, 0x48240E};
    drawRoundEars(canvas, kFur, 0xF4D0A0);
    drawSkull(canvas, roundSkull(), kFur, [&] { canvas.fill(ellipse({0, 23}, 20, 16.5), 0xFAE0B4); });
    drawFace(canvas, mood, kBlackFur);
}

void drawRabbitHead(Canvas& canvas, Mood mood) {
    constexpr Tones kFur{kWhite, 0xFCE4DC, 0x84485C};
    drawEars(canvas, ellipse({24, -46}, 12, 27, 0.35), kFur, kInnerEar);
    drawSkull(canvas, roundSkull(), kFur);
    drawFace(canvas, mood, palette::kPink);
    // The two teeth hang from y = 25 with a gap of 0.8 px between them. They are drawn after the
    // face, as the mouth would cover them.
    outlined(canvas, roundedRect({-4, 25, 3.6, 6}, 1) + roundedRect({0.4, 25, 3.6, 6}, 1), kWhite, kLine,
             0.5);
    drawWhiskers(canvas, {kFur.dark, 0.7});
}

void drawPigHead(Canvas& canvas, Mood mood) {
    constexpr Tones kSkin{0xFFD8D8, 0xFF9CB0, 0x902C50};
    drawEars(canvas, roundedPolygon({{14, -36}, {54, -48}, {44, -8}}, 0.25), kSkin, 0xF87494);
    drawSkull(canvas, roundSkull(), kSkin);
    // The snout replaces the usual nose, so the face is put together here rather than by
    // drawFace(). The snout spans y = 5 to 25 and the mouth starts at 27, just clear of it.
    drawCheeks(canvas);
    drawEyes(canvas, mood, {21, -2});
    drawMouth(canvas, mood, 27, 0.9);
    solid(canvas, ellipse({0, 15}, 14.5, 10), {0xFFB4C4, 0xF87494, kSkin.dark}, {1.2, 2, 1});
    onBothSides(canvas, [&] { canvas.fill(ellipse({5, 15}, 2.4, 3.8), kSkin.dark); });
}

void drawMonkeyHead(Canvas& canvas, Mood mood) {
    constexpr Tones kFur{0xB06C3C, 0x7C4020, 0x3C1C0C};
    constexpr Color kSkin = 0xFFD8A8;
    drawEars(canvas, circle({47, 2}, 14), kFur, kSkin);
    drawSkull(canvas, roundSkull(), kFur, [&] {
        // The circle round the eye and the wide oval below, with its mirror image, make up the
        // bare face.
        canvas.fill(circle({16, -2}, 19) + ellipse({0, 22}, 36, 18), kSkin);
    });
    drawCheeks(canvas);
    drawEyes(canvas, mood, {16, 0});
    onBothSides(canvas, [&] { canvas.fill(ellipse({3.2, 15}, 1.5, 2, 0.4), kFur.dark); });
    drawMouth(canvas, mood, 22, 1.5);
}

void drawKoalaHead(Canvas& canvas, Mood mood) {
    constexpr Tones kFur{0xD8E0EC, 0x98A4BC, 0x3C4464};
    drawEars(canvas, star({41, -22}, 25, 10, 0.84, 0.5), kFur, 0xFFE4E8);
    drawSkull(canvas, roundSkull(), kFur);
    drawCheeks(canvas);
    drawEyes(canvas, mood, {23, 1}, kLine, 7.6);
    drawMouth(canvas, mood, 27, 0.8);
    // The large nose comes after the mouth, and its lower end at y = 23.5 stays above the mouth's
    // corners at 27.
    solid(canvas, ellipse({0, 10}, 9.5, 13.5), kBlackFur, {1, 2, 1});
    glint(canvas, {-2, 2}, 3, 0.6);
}

void drawFrogHead(Canvas& canvas, Mood mood) {
    constexpr Tones kSkin{0x94F0B8, 0x28B880, 0x0C5040};
    // Head and eye bumps go in as one path, so that colour, clip and inner shadow treat them as
    // one shape. The skull isn't mirrored, hence a bump written out for each side.
    drawSkull(canvas, ellipse({0, 10}, 52, 33) + circle({25, -21}, 19) + circle({-25, -21}, 19), kSkin, [&] {
        canvas.fill(ellipse({0, 42}, 48, 23), 0xF4FCC4);
    });
    drawCheeks(canvas);
    // The eyes sit in the bumps, 1 px below their centres. A radius of 11.5 leaves a rim of skin
    // inside the 19 of the bump.
    drawEyes(canvas, mood, {25, -20}, kLine, 11.5);
    onBothSides(canvas, [&] { canvas.fill(circle({4.5, 3}, 1.4), kSkin.dark); });
    // A width of 2.2 makes the mouth 44 px wide.
    drawMouth(canvas, mood, 14, 2.2);
}

void drawPenguinHead(Canvas& canvas, Mood mood) {
    drawSkull(canvas, roundSkull(), {0x5874B8, 0x283C78, 0x101840}, [&] {
        canvas.fill(ellipse({18, 4}, 20, 24) + ellipse({0, 26}, 36, 19), kWhite);
    });
    drawCheeks(canvas);
    drawEyes(canvas, mood);
    // The beak stands in for nose and mouth and takes no mood, so the penguin's feelings show in
    // its eyes alone. The same goes for the owl.
    drawBeak(canvas, 15, 28);
}

void drawOwlHead(Canvas& canvas, Mood mood) {
    constexpr Tones kFeathers{0xC490E8, 0x8450C0, 0x381C6C};
    drawEars(canvas, Path("M12 -34 Q34 -38 48 -52 Q52 -30 42 -12 Z"), kFeathers, kFeathers.light);
    drawSkull(canvas, roundSkull(), kFeathers, [&] {
        canvas.fill(circle({20, 2}, 21), 0xFFECC0);
        canvas.stroke(Path("M2 32 q5 6 10 0 q5 5 10 -2"), kFeathers.light, 1.6);
    });
    drawEyes(canvas, mood, {20, 1}, kLine, 11);
    drawBeak(canvas, 7.5, 28);
}

void drawWalrusHead(Canvas& canvas, Mood mood) {
    constexpr Tones kHide{0xD8B0A0, 0xA47468, 0x502C2C};
    drawSkull(canvas, roundSkull(), kHide);
    drawEyes(canvas, mood, {20, -4}, kLine, 7.6);
    // The tusks come first, so that the whisker pads cover their roots; the nose then lies over
    // the gap between the pads. There is no mouth, which leaves the mood to the eyes.
    onBothSides(canvas, [&] {
        solid(canvas, Path("M8 26 H19 Q20 44 13 56 Q8 44 8 26 Z"), kWhiteFur, {1.1, 1.5, 1});
        solid(canvas, ellipse({14, 21}, 16, 11.5, 0.2), {kMuzzle, 0xECCCB0, kHide.dark}, {1.2, 2, 1});
        canvas.fill(circle({12, 22}, 1) + circle({19, 20}, 1) + circle({19, 26}, 1), kHide.dark);
    });
    drawNose(canvas, kBlackFur);
}

}  // namespace assets::dizhu
