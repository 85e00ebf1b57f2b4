#include "assets/dizhu/Screens.h"

namespace assets::dizhu {
namespace {

constexpr int kSpriteQuality = 70;
constexpr int kBackdropQuality = 45;

}  // namespace

void saveSprite(const std::string& name, const Picture& dense) {
    saveDensePicture(name, dense, kDensity, kSpriteQuality);
}

void saveDrawing(const std::string& name, int width, int height, const Drawing& drawing) {
    const auto drawCentred = [&](Canvas& canvas) {
        const auto centred = canvas.at({width / 2.0, height / 2.0});
        drawing(canvas);
    };
    saveSprite(name, renderDense(width, height, kDensity, drawCentred, 1));
}

void saveBackdrop(const std::string& name, double scale, const Drawing& drawing) {
    const auto reduced = [scale](double length) { return static_cast<int>(std::ceil(length / scale)); };
    const auto drawReduced = [&](Canvas& canvas) {
        const auto scaled = canvas.at({}, 0, 1 / scale);
        drawing(canvas);
    };
    const Picture dense =
        renderDense(reduced(kScreen.width), reduced(kScreen.height), kDensity, drawReduced, 1);
    saveDensePicture(name, dense, kDensity, kBackdropQuality);
}

}  // namespace assets::dizhu
