/*
 * Plays a three-seat card game through its real scene: the tests touch buttons and cards, then
 * compare the screen with the hands, plays and scores that the seats report. Seat 1 belongs to the
 * tester, while seats 2 and 3 play by themselves. A whole deal runs through dealAndBid and then
 * playOut, which waits for seat 1's turn, follows the hint and repeats until a hand is empty.
 * Other tests skip the deal and drive single seats with give, lead and follow.
 */
#include <set>

#include "drive/Monkey.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scheduler.h"
#include "minigames/dizhu/Calls.h"
#include "minigames/dizhu/Faces.h"
#include "minigames/dizhu/Player.h"
#include "minigames/dizhu/RunTimeData.h"
#include "minigames/dizhu/SceneGame.h"
#include "support/game/GameTest.h"

namespace dizhu {
namespace {

using engine::audio::timesPlayed;

constexpr std::string_view kBid = "item_qiangdizhu.png";
constexpr std::string_view kNoBid = "item_buqiang.png";
constexpr std::string_view kHint = "item_tishi.png";
constexpr std::string_view kPass = "item_buchu.png";
constexpr std::string_view kPlay = "item_chupai.png";
constexpr std::string_view kRestart = "ddzsingle_maplvl_btn_restart.png";
constexpr std::string_view kNothingToPlay = "None of your cards can beat that";

class CardTable : public support::GameTest {
protected:
    void SetUp() override {
        // These globals outlast a table, so without the reset a test would start from what the
        // previous one left. The test of the rotating sounds counts on both indices starting at 0.
        s_runtimeData = {};
        s_index_sound_buyao = s_index_sound_dani = 0;
    }

    // Looked up anew on every call, because leaving for the title and coming back replaces the
    // table and a stored reference would dangle. A table must be on the scene.
    SceneGame& table() { return *findNode<SceneGame>(); }
    Player& seat(int number) { return table().player(number); }

    void dealAndBid(std::string_view bid) {
        press("item_zhunbei.png");
        ASSERT_TRUE(waitUntil([&] { return shows(bid); }));
        press(bid);
    }

    /// Waits for the player's turn; false when the deal ends first.
    bool awaitTurn() {
        // The end of the deal has to stop the wait too, since the hint button need not appear
        // again once another seat has played its last card.
        EXPECT_TRUE(waitUntil([&] { return shows(kHint) || table().isGameOver(); }));
        waitForButtons();
        return !table().isGameOver();
    }

    /// Follows the hints up to the result panel, and gathers what all three seats play.
    void playOut(Cards& played) {
        const auto gather = [&](int number) {
            std::ranges::copy(seat(number).GetOutCards(), std::back_inserter(played));
        };
        for (int round = 0; !seat(1).hand().empty(); ++round) {
            // Three turns in a row cannot all be passes, so each round uses up at least one of the
            // 54 cards.
            ASSERT_LT(round, 54) << "the deal does not end";
            const bool goesOn = awaitTurn();
            gather(2);
            // If seat 2 has just gone out, seat 3 had no turn after it and still reports its
            // previous play, which would be gathered twice.
            if (!seat(2).hand().empty()) gather(3);
            if (!goesOn) break;
            press(kHint);
            waitForButtons();
            // The message and an empty selection must go together: a hint either selects cards to
            // play or says that there are none.
            ASSERT_EQ(shows(kNothingToPlay), table().selection().empty());
            press(table().selection().empty() ? kPass : kPlay);
            gather(1);
        }
        ASSERT_TRUE(waitUntil([] { return shows(kRestart); }));
    }
    void playOut() {
        Cards played;
        playOut(played);
    }

    // The 0.1 s shrinks with the time scale but never below one frame: at scale 60 it would be
    // 0.0017 s, so 1/60 s is used.
    void waitForButtons() { wait(std::max(0.1 / engine::Scheduler::instance().timeScale(), 1.0 / 60)); }
    int totalScore() { return seat(1).GetScore() + seat(2).GetScore() + seat(3).GetScore(); }

    /// Touches the strip of the card at this place in the hand that its neighbour leaves uncovered.
    void tapCard(int place) {
        const int count = static_cast<int>(seat(1).hand().size());
        // The hand is centred and its cards lie 80 apart. With 20 cards, place 0 is at 912 - 800 =
        // 112 and place 19 at 912 + 720 = 1632. The halving is in whole numbers, so 19 cards count
        // from 9.
        tap({912 + 80 * (place - count / 2), 200});
        waitForButtons();
    }

    void give(int number, const std::string& faces) {
        int suit = 0;
        // The suit moves on with every card, so equal ranks that follow each other become
        // different cards: "5 5 A" gets the suits 0, 1 and 2.
        for (const int rank : parseFaces(faces)) seat(number).FaPai(&table(), {rank, suit++ % kSuitCount});
    }
    // The false says that there is nothing to beat; follow passes true with the type, size and
    // value of the play to beat.
    void lead(int number) { seat(number).ChuPai(&table(), false, CARD_ERROR, 0, 1); }
    void follow(int number, const CARDS_DATA& play) {
        seat(number).ChuPai(&table(), true, play.type, play.cards.size(), play.value);
    }
};

TEST_F(CardTable, WholeDealsAreWonAndLostInBothRolesAndTheScoresGoOn) {
    start("cards", 1);
    std::set<std::string> figuresSeen;
    int score = 5000;
    // Four figures are possible, owner or farmer and win or lose. The loop stops once all have
    // been seen, and 40 deals is the limit.
    for (int deal = 0; deal < 40 && figuresSeen.size() < 4; ++deal) {
        const bool isLandlord = deal % 2 == 0;
        const std::string name = seat(1).GetName();
        ASSERT_NO_FATAL_FAILURE(dealAndBid(isLandlord ? kBid : kNoBid));
        ASSERT_EQ(seat(1).hand().size(), isLandlord ? 20U : 17U);
        ASSERT_NO_FATAL_FAILURE(playOut());

        // playOut has returned, so some hand is empty and the search ends at seat 3 at the latest.
        int winner = 1;
        while (!seat(winner).hand().empty()) ++winner;
        // The two farmers win together. If the player is a farmer and seat 2, the other farmer,
        // goes out first, false == false makes it a win.
        const bool won = seat(winner).isDiZhu() == isLandlord;
        // The landlord settles with both farmers, hence 200 against 100 for a farmer. The three
        // changes cancel out, which keeps the total at 3 * 5000 = 15000.
        const int delta = (won ? 100 : -100) * (isLandlord ? 2 : 1);
        score += delta;
        const std::string figure =
            engine::format("gameover/%s1_%s.png", isLandlord ? "owner" : "farmer", won ? "win" : "lose");
        EXPECT_TRUE(shows(figure)) << figure;
        EXPECT_TRUE(shows(engine::format("%+d", delta)));
        figuresSeen.insert(figure);

        // The panel has to swallow this touch. If it reached the button, the title would replace
        // the table and there would be no restart button to press.
        tap({1280, 1000});  // The back button, under the panel.
        press(kRestart);
        ASSERT_FALSE(table().isGameOver());
        EXPECT_EQ(seat(1).GetName(), name);
        EXPECT_EQ(seat(1).GetScore(), score);
        EXPECT_EQ(totalScore(), 15000);
    }
    EXPECT_EQ(figuresSeen.size(), 4U);
}

TEST_F(CardTable, TheButtonsFollowTheTouchedCards) {
    start("cards", 1);
    dealAndBid(kBid);
    ASSERT_TRUE(awaitTurn());
    EXPECT_FALSE(shows(kPass)) << "the leader may not pass";
    EXPECT_FALSE(shows(kPlay));

    tapCard(19);
    ASSERT_EQ(table().selection().size(), 1U);
    const PokeInfo lowest = table().selection().front()->card();
    // The hand is laid out from high to low, so the last of the 20 places holds the lowest rank.
    EXPECT_EQ(lowest.num, std::ranges::min(seat(1).hand()).num);
    EXPECT_TRUE(shows(kPlay));
    tapCard(0);
    EXPECT_FALSE(shows(kPlay)) << "two different ranks";
    tapCard(0);
    EXPECT_TRUE(shows(kPlay));

    // Spoiling the selection while the button is still lit must not get it played.
    const engine::Vec2 playButton = drive::screen::centreOf(*drive::screen::find(kPlay));
    // The two touches follow each other without waitForButtons, so the button has had no time to
    // go out. The growing step at the end shifts each attempt against the refresh of the buttons,
    // and tapCard(0) takes the spoiling card out of the selection again.
    for (int attempt = 0; attempt < 6; ++attempt) {
        tap({112, 200});
        tap(playButton);
        ASSERT_EQ(seat(1).hand().size(), 20U);
        tapCard(0);
        step(attempt);
    }

    press(kPlay);
    EXPECT_EQ(seat(1).GetOutCards(), Cards{lowest});
    ASSERT_TRUE(awaitTurn());
    EXPECT_TRUE(shows(kPass));
    // One card has been played, so place 18 is now the right end of a hand of 19.
    tapCard(18);
    EXPECT_FALSE(shows(kPlay)) << "too low";

    const Cards toBeat = seat(3).GetOutCards();
    press(kPass);
    EXPECT_TRUE(table().selection().empty());
    EXPECT_EQ(seat(3).GetOutCards(), toBeat);
}

TEST_F(CardTable, ALeadCannotBePassedWhileTheButtonIsStillLit) {
    start("cards", 1);
    dealAndBid(kBid);
    lead(3);
    ASSERT_TRUE(waitUntil([] { return shows(kPass); }));
    // Once seat 3 passes, the player has nothing left to beat, but the pass button stays lit until
    // the next refresh. The press below falls into that gap.
    seat(3).BuChu();
    press(kPass);
    EXPECT_TRUE(shows(kHint)) << "it is still the player's turn";
}

TEST_F(CardTable, APlayTakesAwayTheHintThatFoundNothing) {
    start("cards");
    give(1, "4 K");
    // A 4 and a K hold no pair, so the hint cannot find an answer.
    seat(1).ShowTipInfo(true, CARD_PAIR, 2, 20);
    ASSERT_TRUE(shows(kNothingToPlay));
    tapCard(0);
    // Plays through the seat and not through the button, so the message must be cleared by the
    // play itself.
    lead(1);
    EXPECT_FALSE(shows(kNothingToPlay));
}

TEST_F(CardTable, AThousandDealsBetweenComputersLoseNoCardAndNoPoint) {
    start("cards");
    // The hint is the computer's own choice, so following it makes the player's seat a third computer.
    engine::Scheduler::instance().setTimeScale(60);
    for (int seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        engine::random::setSalt(seed);
        // Every third deal makes the player bid for landlord, and the others leave that to the
        // computers.
        ASSERT_NO_FATAL_FAILURE(dealAndBid(seed % 3 == 0 ? kBid : kNoBid));
        Cards cards;
        ASSERT_NO_FATAL_FAILURE(playOut(cards));
        // Cards played plus cards still held must give the deck exactly once. After sorting, a
        // lost card and a doubled one both show up as a difference.
        for (const int number : {1, 2, 3}) std::ranges::copy(seat(number).hand(), std::back_inserter(cards));
        std::ranges::sort(cards);
        ASSERT_EQ(cards, orderedDeck());
        ASSERT_EQ(totalScore(), 15000);
        press(kRestart);
    }
}

TEST_F(CardTable, RandomTouchesNeverJamATable) {
    start("cards", 1);
    drive::Monkey monkey(driver());
    // The menu is looked up and disabled before every event, since the touches may have led to a
    // new deal in the meantime.
    for (int event = 0; event < 5000; ++event) {
        // The back button would soon lead the monkey to the exit.
        findNode<engine::Menu>()->setEnabled(false);
        monkey.play(1);
    }
    // The touches can stop before a deal, during the bidding or in the middle of play. These steps
    // bring each case to a point from which playOut can finish.
    if (shows("item_zhunbei.png")) press("item_zhunbei.png");
    wait(3);
    if (shows(kBid)) press(kBid);
    playOut();
    EXPECT_EQ(totalScore(), 15000);
}

TEST_F(CardTable, LeadsAreNamedAndAnswersAndPassesRotate) {
    start("cards");
    give(2, "5 5 A");
    give(3, "6 6 7 7 7 7 3");
    lead(2);
    EXPECT_EQ(timesPlayed("sound/Man/dui3.ogg"), 1);
    follow(3, PanDuanPaiXing(seat(2).GetOutCards()));
    EXPECT_EQ(timesPlayed("sound/Man/dani1.ogg"), 1);
    // Seat 3 still holds 7 7 7 7 3, and only the four sevens beat a single 2.
    follow(3, {{kTwo}, CARD_SINGLE, kTwo});
    EXPECT_EQ(timesPlayed("sound/Man/zhadan.ogg"), 1);
    // Neither the A of seat 2 nor the 3 of seat 3 beats a 2, so all five calls are passes. The
    // seats share one counter over four sounds: 1, 2, 3, 4, 1. That is why the first sound is
    // heard twice and the fourth once.
    for (int pass = 0; pass < 5; ++pass) follow(2 + pass % 2, {{kTwo}, CARD_SINGLE, kTwo});
    EXPECT_EQ(timesPlayed("sound/Man/buyao1.ogg"), 2);
    EXPECT_EQ(timesPlayed("sound/Man/buyao4.ogg"), 1);
    EXPECT_TRUE(shows("buchu.png"));
}

TEST_F(CardTable, EveryCardHasItsFaceAndTheLongestRunStaysOnTheScreen) {
    start("cards");
    for (const PokeInfo card : orderedDeck()) Poke::create(card, false);

    seat(1).FaPai(&table(), {kAce, 1});
    EXPECT_TRUE(shows("b/black_0.png") && shows("b/bigtag_1.png"));
    // The picture number is one below the card's face, 0 for the ace and 2 for the 3. The run from
    // 3 to A has twelve cards, the longest there can be, as a 2 cannot join it.
    give(2, "3 4 5 6 7 8 9 10 J Q K A 2");
    lead(2);
    EXPECT_TRUE(shows("b/red_2.png")) << "the 3, at the right end";
}

TEST_F(CardTable, ShortOrDamagedNameListsStillSeatEveryone) {
    // Two computer seats need two names, so a list with fewer, or one that cannot be parsed, is
    // not used at all.
    const std::pair<std::string, bool> cases[] = {{"<string>Ann</string><string>Bo</string>", true},
                                                  {"<string>Ann</string>", false},
                                                  {"", false},
                                                  {"<broken", false}};
    for (const auto& [names, isUsed] : cases) {
        // Starts each case without the names that the previous one may have stored.
        s_runtimeData = {};
        sandbox_.addResource("strings.xml",
                             "<plist><dict><key>name_list</key><array>" + names + "</array></dict></plist>");
        start("cards");
        EXPECT_EQ(shows("Ann") && shows("Bo"), isUsed) << names;
        EXPECT_NE(seat(1).GetName(), seat(2).GetName());
        EXPECT_NE(seat(1).GetName(), seat(3).GetName());
    }
    engine::forgetMissingResources();
}

TEST_F(CardTable, BackLeadsToTheTitleWhichStartsATableOrExits) {
    start("cards");
    dealAndBid(kNoBid);
    press("item_back.png");
    EXPECT_EQ(engine::audio::currentMusic(), "sound/table_background_music.mp3");
    press("item_begin.png");
    EXPECT_EQ(engine::audio::currentMusic(), "sound/MusicEx_Normal.ogg");
    // This is a new table: the hand dealt before leaving must not come back.
    EXPECT_TRUE(seat(1).hand().empty());
    press("item_back.png");
    press("item_exit.png");
    EXPECT_TRUE(driver().hasExited());
}

}  // namespace
}  // namespace dizhu
