#include "assets/dizhu/Screens.h"

namespace assets::dizhu {
namespace {

constexpr int kQuality = 84;

}  // namespace

void saveSprite(const std::string& name, const Picture& picture) {
    savePicture(name, picture, kQuality);
}

void saveDrawing(const std::string& name, int width, int height, const Drawing& drawing) {
    saveSprite(name, renderCentered(width, height, drawing));
}

void saveBackdrop(const std::string& name, double scale, const Drawing& drawing) {
    const auto reduced = [scale](double length) { return static_cast<int>(std::ceil(length / scale)); };
    const auto drawReduced = [&](Canvas& canvas) {
        const auto scaled = canvas.at({}, 0, 1 / scale);
        drawing(canvas);
    };
    savePicture(name, render(reduced(kScreen.width), reduced(kScreen.height), drawReduced, 1), kQuality);
}

}  // namespace assets::dizhu
