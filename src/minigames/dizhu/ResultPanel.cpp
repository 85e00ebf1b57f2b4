/*
 * Builds the result screen in one go: a background, a board with banner, word, figure and score
 * table, and last a menu with the restart button. The settlement decides between the winning and
 * losing pictures and gives the change in score; names, totals and the landlord's role are read
 * from the players. Later changes to the players do not show here.
 */
#include "minigames/dizhu/ResultPanel.h"

#include "engine/base/Log.h"
#include "engine/ui/Menu.h"
#include "minigames/dizhu/Player.h"
#include "minigames/dizhu/Strings.h"
#include "minigames/dizhu/Widgets.h"

namespace dizhu {
namespace {

using engine::Node;
using engine::Vec2;

// The two sets below fill the same five places, so the layout is written once and the result just
// picks a set.
struct Pictures {
    std::string_view background;
    std::string_view banner;
    std::string_view word;
    std::string_view landlord;
    std::string_view farmer;
};

constexpr Pictures kWon{"gameover/ddz_diploma_win_big_bg.jpg", "gameover/gameresult_win_tiaofu.png",
                        "ddz_result_base_word_win.png", "gameover/owner1_win.png",
                        "gameover/farmer1_win.png"};
constexpr Pictures kLost{"gameover/ddz_diploma_lose_big_bg.jpg", "gameover/gameresult_lose_tiaofu.png",
                         "ddz_result_base_word_lose.png", "gameover/owner1_lose.png",
                         "gameover/farmer1_lose.png"};

constexpr float kBackgroundScale = 1.4F;
constexpr std::string_view kRestartFrame = "ddzsingle_maplvl_btn_restart.png";
constexpr Vec2 kRestartFromCentre{320, -240};

// From the board's bottom-left corner.
constexpr Vec2 kBannerPosition{560, 640};
constexpr Vec2 kWordPosition{560, 688};
constexpr Vec2 kFigurePosition{-320, 320};
constexpr int kHeadingY = 480;
constexpr int kRowHeight = 80;
constexpr int kFlagX = 144;
constexpr int kNameX = 240;
constexpr int kScoreX = 560;
constexpr int kDeltaX = 768;

constexpr float kTextSize = 38.4F;
constexpr engine::Color kTextColor{255, 0, 0};
constexpr int kTextZ = 1;

void write(Node& board, std::string_view text, Vec2 position) {
    place(board, makeLabel(text, kTextSize, kTextColor), position, kTextZ);
}

void addScores(Node& board, std::span<Player* const> players, const Settlement& settlement) {
    const Strings strings = Strings::read();
    write(board, strings.nameHeading, {kNameX, kHeadingY});
    write(board, strings.scoreHeading, {kScoreX, kHeadingY});
    for (const Player* player : players) {
        const int seat = player->GetPlayerID();
        // Rows run down from the headings at 480: seat 1 is at 400, seat 2 at 320 and seat 3 at
        // 240. Seat 0 would land on the headings.
        const int y = kHeadingY - kRowHeight * seat;
        if (player->isDiZhu()) placeFrame(board, "ddz_result_base_dizhu_flag.png", {kFlagX, y});
        write(board, player->GetName(), {kNameX, y});
        write(board, player->GetScoreString(), {kScoreX, y});
        // The plus flag gives a gain its sign, so 6 reads +6 and -3 reads -3.
        write(board, engine::format("%+d", settlement.deltaOf(seat)), {kDeltaX, y});
    }
}

}  // namespace

ResultPanel::ResultPanel(std::span<Player* const> players, const Settlement& settlement,
                         std::function<void()> restart) {
    const Pictures& pictures = settlement.isPlayerWin ? kWon : kLost;
    const engine::Size screen = contentSize();
    placeFile(*this, pictures.background, screen.centre())->setScale(kBackgroundScale);

    Node& board = *placeFile(*this, "gameover/bg_small.png", {screen.width * 2 / 3, screen.height / 2});
    placeFile(board, pictures.banner, kBannerPosition);
    placeFrame(board, pictures.word, kWordPosition);
    // The first in the span supplies the figure, so it must be the player whom isPlayerWin speaks
    // of, and the span must not be empty.
    placeFile(board, players.front()->isDiZhu() ? pictures.landlord : pictures.farmer, kFigurePosition);
    addScores(board, players, settlement);

    engine::Menu* menu = engine::Menu::create();
    place(*menu, customMenuItemWithSpriteFrameName(kRestartFrame, kRestartFrame, std::move(restart)),
          kRestartFromCentre);
    addChild(menu);
}

}  // namespace dizhu
