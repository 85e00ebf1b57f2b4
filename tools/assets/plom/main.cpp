// Makes the pictures of the falling-blocks game.

#include "assets/kit/Kit.h"
#include "assets/plom/Blocks.h"
#include "assets/plom/Screens.h"

namespace assets::plom {
namespace {

constexpr int kScreenQuality = 90;

Job screen(const std::string& name, const Drawing& drawing) {
    // Captured by copy, because the job runs after this function has returned and references to
    // its parameters would dangle.
    return {name, [=] { saveDenseDrawing(name, kScreen, drawing, kScreenQuality, 2); }};
}

void makeBlocks() {
    for (int color = 0; color < kBlockColors; ++color) {
        const auto block = [color](Canvas& canvas) { drawBlock(canvas, color); };
        // Numbers start from 1 while colours start from 0, so the pearly block, colour 7, gets
        // number 8. Unlike the screens, blocks are saved with kLossless.
        saveDenseDrawing(numbered("", color + 1), centred(kCell, kCell), block, kLossless, 4);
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
