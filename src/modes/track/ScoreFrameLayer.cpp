/*
 * Shows a score as a number and as a share of the target. An update stores both values first and
 * then redraws from them, which lets the label or the bar be refreshed later without the caller
 * knowing the score. The number normally runs up through an action on the label, so whatever
 * writes the label stops that action first.
 */
#include "modes/track/ScoreFrameLayer.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/text/BitmapLabel.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"
#include "services/ui/QLabelGrowTo.h"
#include "services/util/U.h"

namespace vortle {

using engine::Sprite;

namespace {

constexpr float kCountUpSeconds = 0.5F;
constexpr float kLabelScale = 0.9F;

}  // namespace

void addFrameBackground(engine::Node& frame, const char* picture) {
    Sprite* background = Sprite::createWithFrameName(picture);
    // Half the height puts the picture's lower edge at y 0.
    background->setPosition({Layout::HALF_WIDTH, background->contentSize().height / 2});
    frame.addChild(background, 1);
}

// Runs from the constructor, so the bar and both labels exist before any update uses them without
// a null check.
void ScoreFrameLayer::initTimeBar(const char* background) {
    addFrameBackground(*this, background);

    Sprite* emptyBar = Sprite::createWithFrameName("progress_empty.png");
    emptyBar->setPosition({Layout::PROGRESS_BAR_X, Layout::PROGRESS_BAR_Y});
    addChild(emptyBar, kContentZ);

    progressBar_ = engine::ProgressTimer::create(Sprite::createWithFrameName("progress_full.png"));
    progressBar_->setPosition(emptyBar->position());
    // The bar starts at its left end and changes in width alone.
    progressBar_->setMidpoint({0, 0});
    progressBar_->setBarChangeRate({1, 0});
    addChild(progressBar_, kContentZ);

    levelLabel_ = addLabel(Layout::TOP_LEVEL_X);
    // Anchored at its left edge, so a longer name grows to the right.
    levelLabel_->setAnchor({0, 0.5F});
    lbScore_ = addLabel(Layout::TOP_SCORE_X);
}

engine::Label* ScoreFrameLayer::addLabel(int x) {
    auto* label = engine::BitmapLabel::create("0", AssetsHelper::FONT_DEFAULT);
    label->setScale(kLabelScale);
    label->setPosition({x, Layout::TOP_LEVEL_Y});
    addChild(label, kContentZ);
    return label;
}

void ScoreFrameLayer::updateFrameLayer(engine::Vec2 /*at*/, int score, int target) {
    score_ = score;
    target_ = target;
    updateTimeBar();
}

void ScoreFrameLayer::updateTimeBar() {
    updateLbScore(score_);
    updateTimeBarOnly();
}

void ScoreFrameLayer::updateLbScore(int score) {
    // Two count-ups at once would both write the label.
    lbScore_->stopAllActions();
    lbScore_->runAction(quenmar2d::QLabelGrowTo::actionWithDuration(kCountUpSeconds, score));
}

void ScoreFrameLayer::updateEndingScore(int score) {
    // Stored so that a later repeat of the update counts to this score and not to the older one.
    // The bar does not move here.
    score_ = score;
    // A count-up still running would end on the score without the time bonus.
    lbScore_->stopAllActions();
    lbScore_->setText(U::parseInt(score));
}

float ScoreFrameLayer::percentOf(int score, int target) {
    // Divides as double, since whole numbers would give 0 below the target: 250 of 1000 is 25. A
    // score above the target gives more than 100.
    return target == 0 ? 0 : static_cast<float>(static_cast<double>(score) / target * 100);
}

void ScoreFrameLayer::updateTimeBarPercentage(int score, int target) {
    setTimeBarPercentage(percentOf(score, target));
}

float ScoreFrameLayer::getTimeBarPercentage() const {
    return progressBar_->percentage();
}

void ScoreFrameLayer::setTimeBarPercentage(float percentage) {
    progressBar_->setPercentage(percentage);
}

void ScoreFrameLayer::updateLevelName(const std::string& text) {
    levelLabel_->setText(text);
}

}  // namespace vortle
