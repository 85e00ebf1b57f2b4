// Makes the pictures of the falling-blocks game.

#include "assets/kit/Kit.h"
#include "assets/plom/Blocks.h"
#include "assets/plom/Screens.h"

namespace assets::plom {
namespace {

constexpr int kDensity = 2;
constexpr int kScreenQuality = 90;

Job screen(const std::string& name, const Drawing& drawing) {
    return {name, [=] {
                const Picture picture = renderDense(static_cast<int>(kScreen.width),
                                                    static_cast<int>(kScreen.height), kDensity, drawing);
                saveDensePicture(name, picture, kDensity, kScreenQuality);
            }};
}

void makeBlocks() {
    for (int color = 0; color < kBlockColors; ++color) {
        const auto block = [color](Canvas& canvas) {
            const auto centred = canvas.at(Point(kCell, kCell) / 2);
            drawBlock(canvas, color);
        };
        saveDensePicture(numbered("", color + 1), renderDense(kCell, kCell, kDensity, block, 4), kDensity);
    }
}

std::vector<Job> jobs() {
    return {screen("bg.png", drawBoard),
            screen("blocks/title.png", drawTitle),
            screen("blocks/pause.png", drawPause),
            screen("blocks/game_over.png", drawGameOver),
            {"blocks", makeBlocks}};
}

}  // namespace
}  // namespace assets::plom

int main(int argc, char** argv) {
    return assets::runGroup(argc, argv, assets::plom::jobs);
}
