/*
 * Plays chess by tapping board points and pressing buttons, then reads the result from the scene's
 * pieces, its list of steps and the pictures shown. Pieces need time to come out and to move, so
 * the helpers wait after each action, except where a test wants to act in the middle of one. The
 * full opening position serves as the common check that taking back or starting anew has left
 * nothing behind.
 */
#include "engine/audio/Audio.h"
#include "minigames/chess/SceneGame.h"
#include "minigames/chess/SceneStart.h"
#include "support/game/GameTest.h"

namespace chess {
namespace {

constexpr int kRedCannon = 9;
constexpr int kBlackHorse = 23;
constexpr int kBlackGeneral = 20;

class ChessPlay : public support::GameTest {
protected:
    ChessPlay() { start("chess-board"); }

    SceneGame& board() { return *findNode<SceneGame>(); }
    // Points are 46 apart from an origin at 60,33, so point 4,2 is at 244,125.
    static engine::Vec2 at(int x, int y) { return {60 + 46 * x, 33 + 46 * y}; }

    void bringPiecesOut() {
        press("start.jpg");
        wait(1.1);
    }

    // Returns with the piece still on its way, for tests that interrupt a move.
    void beginMove(engine::Vec2 from, engine::Vec2 to) {
        tap(from);
        tap(to);
    }

    void move(engine::Vec2 from, engine::Vec2 to) {
        beginMove(from, to);
        wait(0.6);
    }

    void expectTheOpening() {
        EXPECT_TRUE(board().isRedTurn());
        EXPECT_THAT(board().steps(), testing::IsEmpty());
        for (int id = 0; id < kPieces; ++id) {
            const Stone& stone = board().stone(id);
            const Piece home = Piece::atStart(id, true);
            EXPECT_TRUE(stone.isVisible() && !stone.getDead()) << id;
            EXPECT_LT(stone.position().distanceTo(at(home.x, home.y)), 0.01) << id;
            EXPECT_EQ(stone.zOrder(), 0) << id;
        }
    }
};

TEST_F(ChessPlay, TouchesTakeAGeneralAndNewClearsTheWin) {
    bringPiecesOut();
    move(at(1, 2), at(4, 2));
    move(at(0, 6), at(0, 5));
    move(at(4, 2), at(4, 6));
    // A cannon captures by jumping over exactly one piece. This advisor steps to 4,8 and becomes
    // the one between the cannon on 4,6 and the general on 4,9.
    move(at(3, 9), at(4, 8));
    EXPECT_FALSE(shows("yingjiemian.png"));
    move(at(4, 6), at(4, 9));
    EXPECT_TRUE(shows("yingjiemian.png"));
    EXPECT_TRUE(board().stone(kBlackGeneral).getDead());

    press("regret.jpg");
    EXPECT_FALSE(shows("yingjiemian.png"));
    move(at(4, 6), at(4, 9));
    EXPECT_TRUE(shows("yingjiemian.png"));

    // Bringing the pieces out again in a won game must not bring back the taken general.
    bringPiecesOut();
    EXPECT_FALSE(shows("bjiang.png"));

    press("new.jpg");
    EXPECT_FALSE(shows("yingjiemian.png") || shows("rshuai.png"));
    bringPiecesOut();
    expectTheOpening();
}

TEST_F(ChessPlay, OnlyTheSideToMoveSelectsAndOnlyWhileThePiecesStandStill) {
    // None of these taps may select: the first comes before the start, the next while the pieces
    // are coming out, then one on a black piece in red's turn, and one about 28 away from a
    // point's centre.
    tap(at(1, 2));
    press("start.jpg");
    tap(at(1, 2));
    wait(1.1);
    tap(at(1, 7));
    tap(at(1, 2) + engine::Vec2(20, 20));
    EXPECT_FALSE(shows("selected.png"));

    tap(at(0, 0));
    tap(at(1, 2));
    // The cannon cannot reach this point, so the tap leaves it selected.
    tap(at(2, 4));
    EXPECT_EQ(board().selectId(), kRedCannon);
    EXPECT_EQ(drive::screen::find("selected.png")->position(), at(1, 2));

    tap(at(2, 2));
    // Tapped while the cannon is still moving, so it must not add a second step.
    tap(at(3, 2));
    wait(0.6);
    EXPECT_EQ(board().steps().size(), 1U);
    EXPECT_FALSE(board().isRedTurn() || shows("selected.png"));
}

TEST_F(ChessPlay, TakingBackRestoresACaptureEvenOneUnderWay) {
    bringPiecesOut();
    press("regret.jpg");
    expectTheOpening();

    move(at(1, 2), at(1, 9));
    ASSERT_TRUE(board().stone(kBlackHorse).getDead());
    tap(at(0, 9));
    press("regret.jpg");
    expectTheOpening();
    tap(at(0, 8));  // The black chariot is still marked, but it is red's turn.
    wait(0.6);
    expectTheOpening();

    beginMove(at(1, 2), at(1, 9));
    press("regret.jpg");
    // Long enough for the interrupted capture to have ended, had it gone on.
    wait(1);
    expectTheOpening();
}

TEST_F(ChessPlay, NoSelectionMarkIsLeftOnAnEmptyPoint) {
    bringPiecesOut();
    move(at(1, 2), at(4, 2));
    move(at(0, 6), at(0, 5));
    tap(at(4, 2));
    // The first press takes back only the soldier's move, so the marked cannon is still on its
    // point; the second moves the cannon away and the mark must go with it.
    press("regret.jpg");
    EXPECT_TRUE(shows("selected.png"));
    press("regret.jpg");
    EXPECT_FALSE(shows("selected.png"));

    tap(at(0, 0));
    press("new.jpg");
    EXPECT_FALSE(shows("selected.png"));
}

TEST_F(ChessPlay, VoiceStartsAndStopsTheMusic) {
    press("openVolice.png");
    EXPECT_EQ(engine::audio::currentMusic(), "floor.wav");
    press("openVolice.png");
    EXPECT_EQ(engine::audio::musicState(), engine::audio::MusicState::Stopped);
}

TEST_F(ChessPlay, TheStartScreenStaysUntilItIsStepped) {
    start("chess");
    tap({300, 240});
    wait(2);
    ASSERT_EQ(sceneName(), "SceneStart");

    findNode<SceneStart>()->update(0);
    ASSERT_TRUE(waitForScene("SceneGame"));
    // Here black sits at the bottom, unlike the board that the fixture starts with.
    EXPECT_EQ(board().stone(kBlackGeneral).getY(), 0);
}

}  // namespace
}  // namespace chess
