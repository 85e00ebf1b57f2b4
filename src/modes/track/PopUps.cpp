/*
 * Shows points and words over the game and passes the points on to the score. Flying points travel
 * to the score label and report on arrival; chain, combo and praise texts swell or shrink, fade
 * and rise where they are. Rest bonuses pop up one after another along the free part of a track.
 * The labels remove themselves at the end of their action, and several callbacks use this object,
 * so it must outlive them.
 */
#include "modes/track/PopUps.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/text/BitmapLabel.h"
#include "modes/track/Effects.h"
#include "modes/track/SceneBridge.h"
#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/AudioManager.h"
#include "services/layout/Layout.h"

namespace vortle {

namespace act = engine::act;
using engine::BitmapLabel;
using engine::Node;
using engine::Vec2;

namespace {

constexpr float kFlightEasing = 2.5F;
constexpr float kScaleOnArrival = 0.8F;

/// Words and rest bonuses grow by this factor, and shrink back.
constexpr float kSwell = 1.5F;
// Pixels that they rise while they fade.
constexpr float kLabelRise = 70;
constexpr float kWordRise = 35;

constexpr int kRestPoints = 100;
constexpr float kRestSeconds = 0.1F;

Node* pointsLabel(int points, const char* font) {
    return BitmapLabel::create(engine::format("+%u", static_cast<unsigned>(points)), font);
}

// The factor is relative to the node's present scale, and the reverse undoes it, so the node ends
// as it began after twice the given time. A factor of 0.8 shrinks it first: 1 to 0.8 and back.
engine::Action* pulse(float seconds, float factor) {
    auto* grow = act::scaleBy(seconds, factor);
    return act::sequence({grow, grow->reverse()});
}

/// Clears the node now, or it would flash for the frame before the action starts.
engine::Action* fadeInAndOut(Node& node, float inSeconds, float outSeconds) {
    node.setOpacity(0);
    return act::sequence({act::fadeIn(inSeconds), act::fadeOut(outSeconds)});
}

// Lasts 0.4 + 1.6 = 2 seconds, as long as the rise in raise().
engine::Action* fadeOfPraise(Node& node) {
    return fadeInAndOut(node, 0.4F, 1.6F);
}

/// Tracks run along the edges of the screen, where a text that is centred on a ball would be cut off.
void placeOnScreen(Node& text, Vec2 at, float largestScale) {
    constexpr float kMargin = 6;
    // Reckons with the largest scale the text will reach, or it would fit at first and be cut off
    // as it swells. A text 100 pixels wide that grows to 1.5 needs 75 + 6 = 81 pixels on either
    // side, so a ball at x = 20 has its text at x = 81. The left limit is applied last and wins if
    // the text is too wide for the screen. Vertically only the top is limited.
    const float halfWidth = text.contentSize().width * largestScale / 2 + kMargin;
    const float halfHeight = text.contentSize().height * largestScale / 2;
    text.setPosition({std::max(std::min(at.x, Layout::WIDTH - halfWidth), halfWidth),
                      std::min(at.y, Layout::HEIGHT - halfHeight)});
}

}  // namespace

// The points are counted once: either now, with nothing due when the label arrives, or on arrival.
void PopUps::showScore(int points, Vec2 at) {
    const bool countsAtOnce = game_.rules().scoring.flyingPointsCountAtOnce;
    if (countsAtOnce) game_.addPoints(points);

    Node* label = pointsLabel(points, AssetsHelper::FONT_DEFAULT);
    placeOnScreen(*label, at, 1);
    game_.addChild(label, game_.rules().depths.flyingScore);
    newShowWord(label, countsAtOnce ? 0 : points);
}

void PopUps::newShowWord(Node* label, int due) {
    // Without a score label the goal is the label's own place. The flight then takes no time and
    // the points are reported there.
    const Node* scoreLabel = game_.bridge().getLbScore();
    const Vec2 goal = scoreLabel ? scoreLabel->position() : label->position();
    const float seconds = label->position().distanceTo(goal) / Layout::SCORE_VELOCITY;
    const auto spmFinishedByNewShowWord = [this, goal, due] { game_.addScore(goal, due); };
    label->runAction(act::sequence({act::spawn({act::easeIn(act::moveTo(seconds, goal), kFlightEasing),
                                                act::scaleTo(seconds, kScaleOnArrival)}),
                                    act::call(spmFinishedByNewShowWord), act::removeSelf()}));
}

// Where bonuses do not count, addScore is still called, with 0 points.
void PopUps::payBonus(int bonus, Vec2 at) {
    game_.addScore(at, game_.rules().scoring.bonusesCount ? bonus : 0);
}

void PopUps::showLinkScore(int count, int bonus, Vec2 at) {
    showWord(game_.rules().scoring.chainLabel, count, bonus, at);
}

void PopUps::showCombScore(int count, int bonus, Vec2 at) {
    showWord(game_.rules().scoring.comboLabel, count, bonus, at);
}

void PopUps::showWord(const BonusLabel& style, int count, int bonus, Vec2 at) {
    // The pattern must take the count first, as an int, and then the bonus, as an unsigned.
    auto* label =
        BitmapLabel::create(engine::format(style.pattern, count, static_cast<unsigned>(bonus)),
                            style.inComboFont ? AssetsHelper::FONT_COMB : AssetsHelper::FONT_DEFAULT);
    label->setScale(style.scale);
    placeOnScreen(*label, at, style.scale);
    game_.addChild(label, game_.rules().depths.bonusLabel);
    label->runAction(
        act::sequence({act::spawn({fadeInAndOut(*label, 0.2F, game_.rules().scoring.labelFadeSeconds),
                                   pulse(0.2F, 0.8F), act::moveBy(2, {0.0F, kLabelRise})}),
                       act::removeSelf()}));
}

void PopUps::showPraiseWord(Node* word, Vec2 at) {
    raise(word, at, game_.rules().depths.praise);
}

void PopUps::showLaserPraise(Node* word, Vec2 at) {
    raise(word, at, game_.rules().depths.laserPraise);
}

void PopUps::showLaserScore(Node* word, int bonus, Vec2 at) {
    const engine::Size size = word->contentSize();
    Node* label = pointsLabel(bonus, AssetsHelper::FONT_COMB);
    // In the word's own coordinates: centred, and half a word's height below its lower edge.
    label->setPosition({size.width / 2, -size.height / 2});
    word->addChild(label, game_.rules().depths.laserScore);
    label->runAction(fadeOfPraise(*label));  // A child does not fade with its parent.
    showLaserPraise(word, at);
    // Paid at once, without waiting for the word to fade.
    payBonus(bonus, at);
}

void PopUps::raise(Node* word, Vec2 at, int z) {
    // The swell is the largest scale that the pulse below reaches.
    placeOnScreen(*word, at, kSwell);
    game_.addChild(word, z);
    word->runAction(act::sequence(
        {act::spawn({fadeOfPraise(*word), pulse(0.4F, kSwell), act::moveBy(2, {0.0F, kWordRise})}),
         act::removeSelf()}));
}

// Answers the seconds until one more bonus would be due, without the time that the last one takes
// to fade. A rest of 100 points with a step of 30 gives bonuses at offsets 0, 30, 60 and 90, after
// 0, 0.1, 0.2 and 0.3 seconds, and the answer is 0.4. An empty rest shows nothing and answers 0.
// The step must be above zero, or the loop would not end.
float PopUps::showRestScore(const Track& track) {
    const Track::Rest rest = track.rest();
    int shown = 0;
    for (int offset = 0; offset < rest.length; offset += game_.rules().scoring.restStep) {
        showScoreDelay(kRestPoints, track.path().get(rest.start + offset).position,
                       kRestSeconds * static_cast<float>(shown++));
    }
    return kRestSeconds * static_cast<float>(shown);
}

void PopUps::showScoreDelay(int points, Vec2 at, float delay) {
    Node* label = pointsLabel(points, AssetsHelper::FONT_SCORE);
    placeOnScreen(*label, at, kSwell);
    // All the labels are made in the same frame, so each stays hidden until its turn comes.
    label->setVisible(false);
    game_.addChild(label, game_.rules().depths.restScore);
    showWordDelay(label, points, at, delay);
}

void PopUps::showWordDelay(Node* label, int points, Vec2 at, float delay) {
    // Uses the path point itself, so the burst stays on the track even where the label was shifted
    // to fit the screen.
    const auto spriteVisible = [this, at] {
        AudioManager::playBomb();
        game_.effects().burstForRestBonus(at);
    };
    // The bonus is paid when the label has faded, one second after its burst.
    const auto spmFinishedByShowWordDelay = [this, points, at] { payBonus(points, at); };
    label->runAction(act::sequence({act::after(delay, spriteVisible), act::show(),
                                    act::spawn({fadeInAndOut(*label, 0.2F, 0.8F), pulse(0.4F, kSwell)}),
                                    act::call(spmFinishedByShowWordDelay), act::removeSelf()}));
}

}  // namespace vortle
