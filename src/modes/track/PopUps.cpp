#include "modes/track/PopUps.h"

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

constexpr int kRestPoints = 100;
constexpr float kRestSeconds = 0.1F;

Node* pointsLabel(int points, const char* font, Vec2 at) {
    auto* label = BitmapLabel::create(engine::format("+%u", static_cast<unsigned>(points)), font);
    label->setPosition(at);
    return label;
}

engine::Action* pulse(float seconds, float factor) {
    auto* grow = act::scaleBy(seconds, factor);
    return act::sequence({grow, grow->reverse()});
}

engine::Action* fadeInAndOut(float inSeconds, float outSeconds) {
    return act::sequence({act::fadeIn(inSeconds), act::fadeOut(outSeconds)});
}

}  // namespace

void PopUps::showScore(int points, Vec2 at) {
    const bool countsAtOnce = game_.rules().scoring.flyingPointsCountAtOnce;
    if (countsAtOnce) game_.addPoints(points);

    const Node* scoreLabel = game_.bridge().getLbScore();
    const Vec2 goal = scoreLabel ? scoreLabel->position() : at;
    const float seconds = at.distanceTo(goal) / Layout::SCORE_VELOCITY;
    const auto arrive = [this, goal, due = countsAtOnce ? 0 : points] { game_.addScore(goal, due); };

    Node* label = pointsLabel(points, AssetsHelper::FONT_DEFAULT, at);
    game_.addChild(label, game_.rules().depths.flyingScore);
    label->runAction(act::sequence({act::spawn({act::easeIn(act::moveTo(seconds, goal), kFlightEasing),
                                                act::scaleTo(seconds, kScaleOnArrival)}),
                                    act::call(arrive), act::removeSelf()}));
}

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
    auto* label =
        BitmapLabel::create(engine::format(style.pattern, count, static_cast<unsigned>(bonus)),
                            style.inComboFont ? AssetsHelper::FONT_COMB : AssetsHelper::FONT_DEFAULT);
    label->setScale(style.scale);
    label->setPosition(at);
    game_.addChild(label, game_.rules().depths.bonusLabel);
    label->runAction(act::sequence({act::spawn({fadeInAndOut(0.2F, game_.rules().scoring.labelFadeSeconds),
                                                pulse(0.2F, 0.8F), act::moveBy(2, {0, 70})}),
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
    word->addChild(pointsLabel(bonus, AssetsHelper::FONT_COMB, {size.width / 2, -size.height / 2}),
                   game_.rules().depths.laserScore);
    showLaserPraise(word, at);
    payBonus(bonus, at);
}

void PopUps::raise(Node* word, Vec2 at, int z) {
    word->setPosition(at);
    game_.addChild(word, z);
    word->runAction(
        act::sequence({act::spawn({fadeInAndOut(0.4F, 1.6F), pulse(0.4F, 1.5F), act::moveBy(2, {0, 35})}),
                       act::removeSelf()}));
}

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
    const auto spriteVisible = [this, at] {
        AudioManager::playBomb();
        game_.effects().burstForRestBonus(at);
    };

    Node* label = pointsLabel(points, AssetsHelper::FONT_SCORE, at);
    label->setVisible(false);
    game_.addChild(label, game_.rules().depths.restScore);
    label->runAction(
        act::sequence({act::after(delay, spriteVisible), act::show(),
                       act::spawn({fadeInAndOut(0.2F, 0.8F), pulse(0.4F, 1.5F)}),
                       act::call([this, points, at] { payBonus(points, at); }), act::removeSelf()}));
}

}  // namespace vortle
