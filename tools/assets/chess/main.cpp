// Makes the pictures of Chinese chess.

#include "assets/chess/Board.h"
#include "assets/chess/Scenery.h"
#include "assets/chess/Stones.h"
#include "assets/kit/Kit.h"

namespace assets::chess {
namespace {

constexpr int kSceneryQuality = 88;

// The two sides write each rank with different characters, so side and character have to be
// changed together. The colour comes from `side`, not from the file name.
constexpr struct {
    const char* file;
    Side side;
    const char* character;
} kStones[] = {
    {"rshuai.png", Side::Red, "帥"}, {"bjiang.png", Side::Black, "將"},  //
    {"rshi.png", Side::Red, "仕"},   {"bshi.png", Side::Black, "士"},    //
    {"rxiang.png", Side::Red, "相"}, {"bxiang.png", Side::Black, "象"},  //
    {"rche.png", Side::Red, "俥"},   {"bche.png", Side::Black, "車"},    //
    {"rma.png", Side::Red, "傌"},    {"bma.png", Side::Black, "馬"},     //
    {"rpao.png", Side::Red, "炮"},   {"bpao.png", Side::Black, "砲"},    //
    {"rbing.png", Side::Red, "兵"},  {"bzu.png", Side::Black, "卒"},
};

/// The two that do nothing are grey.
constexpr struct {
    const char* file;
    const char* label;
    Tones tones;
} kButtons[] = {
    {"new.jpg", "New", palette::kOrange},
    {"start.jpg", "Start", palette::kGreen},
    {"regret.jpg", "Undo", palette::kBlue},
    {"pause.jpg", "Pause", palette::kGrey},
    {"difficulty.jpg", "Difficulty", palette::kGrey},
};

void save(const std::string& name, const Box& area, const Drawing& drawing, int quality = kLossless) {
    // The file's extension plays no part here: bkg2.png is saved at quality 88, while new.jpg,
    // which names no quality, gets kLossless and the supersampling of 2.
    const int supersample = quality == kLossless ? 2 : 1;
    saveDenseDrawing(name, area, drawing, quality, supersample);
}

void makeStones() {
    for (const auto& stone : kStones) {
        save(stone.file, centred(70, 70),
             [&](Canvas& canvas) { drawStone(canvas, stone.side, stone.character); });
    }
    // The arrows' corners reach 38 px out and 7 px aside, but on the diagonals that is (38 + 7) /
    // 1.41, or about 32 px to any side. A box of 80 px leaves the rest for outline and glow.
    save("selected.png", centred(80, 80), drawSelection);
}

void makeButtons() {
    for (const auto& button : kButtons) {
        // The box is 12 px wider and 14 px higher than the pill, and its centre 2 px down gives
        // more of the spare height to the bottom.
        save(button.file, Box::around({0, 2}, 176, 60),
             [&](Canvas& canvas) { drawPillButton(canvas, 164, 46, button.tones, button.label); });
    }
    for (const auto state : {ButtonState::Normal, ButtonState::Selected}) {
        save(state == ButtonState::Normal ? "openVolice.png" : "closeVolice.png", centred(60, 60),
             [state](Canvas& canvas) {
                 drawRoundButton(canvas, 24, palette::kViolet, iconPath(Icon::Music), state);
             });
    }
}

/// The start screen is two pictures, 100 px to either side of its centre. The left one, which is drawn
/// first, is wide enough to carry the scenery as well.
void makeStartScreen() {
    // This is (400, 240) - (100, 0) = (300, 240), the centre of the red general.
    const Point left = kScreen.centre() - Point(100, 0);
    const auto scenery = [left](Canvas& canvas) {
        drawTitle(canvas);
        // The title has to come before this, as it is drawn in the window's coordinates and would
        // otherwise move along with the general.
        const auto placed = canvas.at(left);
        drawGreatStone(canvas, true);
    };
    // The picture must be centred on the general and yet cover the window. A width of 800 + 200
    // round x = 300 runs from -200 to 800, so the right edge fits and the left one overhangs by
    // 200 px.
    save("bkg2.png", Box::around(left, kScreen.width + 200, kScreen.height), scenery, kSceneryQuality);
    save(
        "bkg1.png", centred(230, 230), [](Canvas& canvas) { drawGreatStone(canvas, false); },
        kSceneryQuality);
}

// Building the list draws nothing. Each entry carries a callable that saves its picture or set of
// pictures when it is run.
std::vector<Job> jobs() {
    return {{"start", makeStartScreen},
            {"floor", [] { save("floor.jpg", kScreen, drawFloor, kSceneryQuality); }},
            {"board", [] { save("background.png", kBoard, drawBoard, 95); }},
            {"victory", [] { save("yingjiemian.png", kScreen, drawVictory, kSceneryQuality); }},
            {"stones", makeStones},
            {"buttons", makeButtons}};
}

}  // namespace
}  // namespace assets::chess

int main(int argc, char** argv) {
    return assets::runGroup(argc, argv, assets::chess::jobs);
}
