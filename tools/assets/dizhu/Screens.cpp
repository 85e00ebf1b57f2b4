/*
 * Saves finished pictures for the other drawing code, with one quality for sprites and others for
 * backdrops. A reduced backdrop is still drawn in screen pixels, since the canvas is scaled before
 * the drawing runs.
 */
#include "assets/dizhu/Screens.h"

namespace assets::dizhu {
namespace {

constexpr int kSpriteQuality = 82;
constexpr int kBackdropQuality = 72;
/// Its flaws are half the size.
constexpr int kDenseBackdropQuality = 45;

}  // namespace

void saveSprite(const std::string& name, const Picture& picture) {
    saveCompactPicture(name, picture, kSpriteQuality);
}

void saveDrawing(const std::string& name, int width, int height, const Drawing& drawing) {
    saveSprite(name, renderCentered(width, height, drawing));
}

void saveBackdrop(const std::string& name, double scale, const Drawing& drawing) {
    // Rounded up so that the enlarged picture still covers the screen: 1080 / 1.4 gives 772, and
    // 772 * 1.4 = 1080.8, while 771 would fall short at 1079.4.
    const int width = static_cast<int>(std::ceil(kScreen.width / scale));
    const int height = static_cast<int>(std::ceil(kScreen.height / scale));
    if (scale <= 1) return saveCompactPicture(name, render(width, height, drawing, 1), kBackdropQuality);

    const auto drawReduced = [&](Canvas& canvas) {
        const auto scaled = canvas.at({}, 0, 1 / scale);
        drawing(canvas);
    };
    saveDenseDrawing(name, Box(0, 0, width, height), drawReduced, kDenseBackdropQuality, 1);
}

}  // namespace assets::dizhu
