/*
 * Fires balls at laid chains and checks what follows: loading and swapping in the shooter,
 * joining, clearing runs of a colour, closing gaps, and the links, combos and labels that come of
 * it. A ball that joins may complete a run; the clear leaves a gap, and a gap between equal
 * colours closes and may clear again. Many tests loop over the modes because the rules differ
 * there. Strings such as letters() read from the entrance towards the exit, and a space in a laid
 * chain is one empty ball width.
 */
#include "engine/audio/Audio.h"
#include "modes/track/BoardTest.h"
#include "modes/track/Clearing.h"
#include "modes/track/Shooter.h"
#include "modes/track/Shots.h"

namespace vortle {
namespace {

using engine::Vec2;
using testing::ElementsAre;

class Shooting : public BoardTest {
protected:
    int shotsFired() const { return game_->getStatisticsData().shootBubbleCount; }
    Shooter& shooter() const { return game_->shooter(); }
};

TEST_F(Shooting, ATapFiresTheCurrentBallIntoTheChain) {
    openWith("abcdeabcde");
    step(2);
    const char colour = colourLetter(shooter().currentBall()->bubbleType);
    game_->tap(chain()[4].position() + Vec2(20, 0));
    wait(1);
    // The shot lands between e and a, so whatever its colour it matches at most one neighbour and
    // cannot complete a run of three. The two balls around it end up 48 points apart, twice the
    // spacing.
    EXPECT_EQ(letters(), std::string("abcde") + colour + "abcde");
    EXPECT_NEAR(chain()[6].pathIndex - chain()[4].pathIndex, 48, 1) << "the balls ahead have given way";
}

TEST_F(Shooting, StartsAimedStraightUpAndExchangesAColourThatHasLeftTheTracks) {
    for (const GameModes mode : kModes) {
        openWith("bb", mode);
        step(2);
        // With only b on the track, any other loaded colour is exchanged for b, except in
        // Challenge, where the ball keeps its own.
        EXPECT_EQ(shooter().currentBall()->bubbleType == BUBBLE_TYPE_B, mode != GAME_MODE_CHALLENGE);
        EXPECT_LT(shooter().currentBall()->position().distanceTo(kShooter + Vec2(0, 43)), 0.01);
    }
}

TEST_F(Shooting, ReloadsAndSwapsByItsModesRules) {
    for (const GameModes mode : kModes) {
        openWith("fg", mode);
        game_->tap({320, 0});
        wait(0.25);
        game_->tap({320, 0});
        EXPECT_EQ(shotsFired(), mode == GAME_MODE_CHALLENGE ? 2 : 1);

        wait(0.5);
        const Ball* next = shooter().nextBall();
        game_->tap(kShooter + Vec2(50, 0));
        EXPECT_EQ(shooter().currentBall() == next, mode == GAME_MODE_ARCADE || mode == GAME_MODE_CHALLENGE);
    }
}

TEST_F(Shooting, MovesToAnotherBaseByItsModesRules) {
    constexpr Vec2 kOtherBase{100, 300};
    level_.addShooter(kOtherBase + Vec2(-70, 70));
    for (const GameModes mode : kModes) {
        openWith("fg", mode);
        game_->tap({320, 0});
        // This tap follows the shot directly, and only Puzzle moves at that moment. After half a
        // second Fantasy and Challenge move too, while Arcade stays put and takes the tap as a
        // second shot.
        game_->tap(kOtherBase);
        EXPECT_EQ(shooter().position(), mode == GAME_MODE_PUZZLE ? kOtherBase : kShooter);

        wait(0.5);
        if (mode == GAME_MODE_PUZZLE) continue;
        game_->tap(kOtherBase);
        EXPECT_EQ(shooter().position(), mode == GAME_MODE_ARCADE ? kShooter : kOtherBase);
        EXPECT_EQ(shotsFired(), mode == GAME_MODE_ARCADE ? 2 : 1);
    }
}

TEST_F(Shooting, DealsOneSkillBallAtATime) {
    level_.addSkillProbability(SkillProbability::make(BUBBLE_SKILL_BOMB, 1, 100));
    openWith("fg");
    std::vector<BubbleSkills> dealt;
    for (int shot = 0; shot < 4; ++shot) {
        game_->tap({320, 0});
        wait(0.5);
        dealt.push_back(shooter().nextBall()->getSkill());
    }
    // The bomb is next after the first shot, moves up with the second and leaves with the third.
    // Only the fourth shot deals another, although the chance is set to 100 throughout.
    EXPECT_THAT(dealt,
                ElementsAre(BUBBLE_SKILL_BOMB, BUBBLE_SKILL_NONE, BUBBLE_SKILL_NONE, BUBBLE_SKILL_BOMB));
}

TEST_F(Shooting, ABallJoinsOnTheSideThatItComesFrom) {
    struct Case {
        int element;
        float offset;
        const char* after;
        int pathIndex;
    };
    // The balls stand at 48, 72, 168 and 192. A shot from the right of a lands at 48 + 24 = 72,
    // one from the left of c at 168 - 24 = 144, and one beyond d at 192 + 24 = 216.
    for (const Case shot : {Case{0, -16, "eabcd", 34}, Case{0, 16, "aebcd", 72}, Case{2, -16, "abecd", 144},
                            Case{3, 16, "abcde", 216}}) {
        openWith("ab   cd");
        shootUpAt(chain()[shot.element].position() + Vec2(shot.offset, 0), 'e');
        wait(0.5);
        ASSERT_EQ(letters(), shot.after);
        EXPECT_EQ(chain()[static_cast<int>(letters().find('e'))].pathIndex, shot.pathIndex);
    }
}

TEST_F(Shooting, ATunnelSheltersItsBallsExceptInTheArcade) {
    // The range 40 to 200 covers the whole chain, which lies at 48 to 144.
    level_.addMapNPC({.name = "a_001.png", .position = {}, .npcUp = 200, .npcDown = 40});
    for (const GameModes mode : kModes) {
        openWith("abcde", mode);
        shootUpAt(chain()[2].position(), 'f');
        wait(0.5);
        EXPECT_EQ(chain().size(), mode == GAME_MODE_ARCADE ? 6 : 5);
        EXPECT_EQ(chain()[0].zOrder(), 19);
    }
}

TEST_F(Shooting, ThreeOfAColourClearAndTheirPointsCountByTheModesRules) {
    for (const GameModes mode : kModes) {
        openWith("cdaabb", mode);
        insertAfter(2, 'a');
        EXPECT_EQ(letters(), "cdbb");
        EXPECT_EQ(game_->getScore(), mode == GAME_MODE_FANTASY ? 60 : 0);
        wait(3);
        EXPECT_EQ(game_->getScore(), mode == GAME_MODE_CHALLENGE ? 0 : 60);
    }
}

TEST_F(Shooting, AGapOfOneColourClosesIntoAChainReaction) {
    struct Case {
        GameModes mode;
        const char* label;
        int score;
    };
    // Runs of 3, 3 and 4 are worth 280, their links 100 and 200, and a combo of three 50.
    for (const Case reaction :
         {Case{GAME_MODE_PUZZLE, "Chain x2 +200", 630}, Case{GAME_MODE_ARCADE, "Link x2 +200", 580},
          Case{GAME_MODE_FANTASY, "Chain x2 +200", 280}, Case{GAME_MODE_CHALLENGE, "Chain x3 ", 50}}) {
        openWith("dccbaabbcce", reaction.mode);
        // Completes aaa; then b meets bb and cc meets cc, which leaves d and e. Puzzle scores 280
        // + 300 + 50 = 630. Arcade lacks the combo, Fantasy counts only the runs despite its
        // label, and Challenge counts only the combo.
        insertAfter(4, 'a');
        EXPECT_TRUE(waitUntil([&] { return shows(reaction.label); }, 2)) << reaction.label;
        wait(3);
        EXPECT_EQ(letters(), "de");
        EXPECT_EQ(game_->getScore(), reaction.score);
        EXPECT_EQ(game_->getStatisticsData().bestLinkCount, 3);
    }
}

TEST_F(Shooting, AJoinedChainRecoilsAndAGapOfTwoColoursStays) {
    openWith("");
    // Places the balls at 100, 124, 220, 244 and 316. In 14 frames the pair bd travels 70 points
    // to 150 and 174 and meets its match; the joined balls then roll back together. The e faces a
    // d, so it stays at 316.
    lay("cb   bd  e", 100);
    track().gaps().addToBallAttracted(chain()[2]);
    track().gaps().addToBallAttracted(chain()[4]);
    step(14);
    EXPECT_THAT(indices(), ElementsAre(100, 124, 150, 174, 316));
    wait(0.5);
    EXPECT_THAT(indices(), ElementsAre(60, 84, 105, 129, 316));
}

TEST_F(Shooting, AComboPaysFromTheThirdClearOrTheArcadesFourthAndAMissEndsIt) {
    for (const auto& [mode, label] :
         {std::pair{GAME_MODE_PUZZLE, "Hit x2 +100"}, std::pair{GAME_MODE_ARCADE, "Combo x1 +50"},
          std::pair{GAME_MODE_CHALLENGE, "Combo x4"}}) {
        openWith("", mode);
        // Four clears in a row: in Puzzle the third pays 50 and the fourth 100, while in Arcade
        // the fourth is the first to pay. The later shot at the bottom of the screen hits nothing
        // and resets the count.
        for (int clear = 0; clear < 4; ++clear) {
            lay("cdaab");
            insertAfter(2, 'a');
        }
        step(2);
        EXPECT_TRUE(shows(label)) << label;

        game_->tap({320, 0});
        wait(0.5);
        EXPECT_EQ(game_->clearing().hitCombo(), 0);
    }
}

TEST_F(Shooting, EachClearOfAChainReactionHasItsOwnSound) {
    openWith("dccbaabbcce");
    insertAfter(4, 'a');
    wait(3);
    for (const char* sound : {"sounds/comb0.ogg", "sounds/comb1.ogg", "sounds/comb2.ogg"})
        EXPECT_EQ(engine::audio::timesPlayed(sound), 1) << sound;
}

TEST_F(Shooting, ARunThatReachesTheEntranceIsNoLinkExceptInTheArcade) {
    for (const GameModes mode : kModes) {
        openWith("bbaabe", mode);
        // Clearing aaa lets bb and b meet in a run that starts at the entrance. It vanishes in
        // each mode, but only Arcade counts it as a second link.
        insertAfter(2, 'a');
        wait(1);
        ASSERT_EQ(letters(), "e");
        EXPECT_EQ(game_->getStatisticsData().bestLinkCount, mode == GAME_MODE_ARCADE ? 2 : 1);
    }
}

TEST_F(Shooting, OnlyInTheChallengeDoesAJoiningBallStopAGapFromClosing) {
    for (const GameModes mode : kModes) {
        openWith("cdeb            b", mode);
        track().gaps().addToBallAttracted(chain().head());
        insertAfter(0, 'a');
        EXPECT_EQ(track().gaps().isClosing(), mode != GAME_MODE_CHALLENGE);
    }
}

TEST_F(Shooting, PraiseDoesNotHideTheChainBonus) {
    openWith("dbaabbe");
    insertAfter(2, 'a');
    // Both texts have to be on screen together, or comparing their places would prove nothing.
    ASSERT_TRUE(waitUntil([] { return shows("cool.png") && shows("Chain x1 +100"); }));
    EXPECT_FALSE(drive::screen::find("cool.png")
                     ->boundingBox()
                     .contains(drive::screen::find("Chain x1 +100")->position()));
}

TEST_F(Shooting, PraiseAndBonusesAtTheScreensEdgeStayOnIt) {
    openWith("");
    for (int clear = 0; clear < 3; ++clear) {
        // Laying the balls at point 16 puts the texts next to the screen's edge. The third clear
        // is the first whose combo pays, and it removes six balls instead of three.
        lay(clear < 2 ? "aab" : "aaaaab", 16);
        insertAfter(1, 'a');
    }
    EXPECT_FALSE(shows("cool.png")) << "it fades in without a flash";
    wait(0.4);
    for (const char* name : {"cool.png", "Hit x1 +50"}) {
        const engine::Node* text = drive::screen::find(name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_GE(text->boundingBox().origin.x, -0.01) << name;
    }
}

}  // namespace
}  // namespace vortle
