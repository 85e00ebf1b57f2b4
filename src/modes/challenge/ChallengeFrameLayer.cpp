/*
 * Builds the bar under a Challenge board from its Level, then keeps the numbers in step with a
 * PlayInfo tally. The constructor does the whole layout once, and addGoal records each goal in
 * goals_, where its index decides both its place on the bar and the tag of its check mark. The
 * update methods take running totals rather than changes, so repeating one with the same tally
 * leaves the bar as it is.
 */
#include "modes/challenge/ChallengeFrameLayer.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "modes/track/ScoreFrameLayer.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"
#include "services/util/U.h"

namespace vortle {

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kContentZ = 25;
constexpr float kLabelScale = 0.85F;
constexpr float kColourIconScale = 0.7F;
// Goal n has its check mark under tag 1000 + n, which is how an update knows that the mark is
// already there.
constexpr int kFirstCheckTag = 1000;
constexpr Vec2 kCheckOffset{11, 15};

struct GoalPlace {
    Vec2 icon;
    Vec2 label;
};

// Places are handed out in the order the goals are added, so a kind of goal the level lacks leaves
// no gap.
constexpr std::array<GoalPlace, 4> kGoalPlaces{{
    {{Layout::GOAL_LABEL_FIRST_X, Layout::GOAL_LABEL_FIRST_Y},
     {Layout::GOAL_PLAY_FIRST_X, Layout::GOAL_PLAY_FIRST_Y}},
    {{Layout::GOAL_LABEL_SECOND_X, Layout::GOAL_LABEL_SECOND_Y},
     {Layout::GOAL_PLAY_SECOND_X, Layout::GOAL_PLAY_SECOND_Y}},
    {{Layout::GOAL_LABEL_THIRD_X, Layout::GOAL_LABEL_THIRD_Y},
     {Layout::GOAL_PLAY_THIRD_X, Layout::GOAL_PLAY_THIRD_Y}},
    {{Layout::GOAL_LABEL_FOUR_X, Layout::GOAL_LABEL_FOUR_Y},
     {Layout::GOAL_PLAY_FOUR_X, Layout::GOAL_PLAY_FOUR_Y}},
}};

// The length of the first entry in kChainIcons: a chain of 2 uses index 0 and a chain of 7 index
// 5. The icons must stay in order of length without gaps.
constexpr int kShortestChain = 2;
constexpr std::array kChainIcons{"two_chain.png",  "three_chain.png", "four_chain.png",
                                 "five_chain.png", "six_chain.png",   "seven_chain.png"};

/// The bar matches the board's theme, which is one character of the first picture's name.
const char* backgroundOf(const Level& level) {
    // Zero-based, so the name needs at least 13 characters. A shorter name, or a level without
    // pictures, gives the null character and ends in the default case.
    constexpr std::size_t kThemeAt = 12;
    const auto& pictures = level.getTextures();
    const bool hasTheme = !pictures.empty() && pictures.front().size() > kThemeAt;
    switch (hasTheme ? pictures.front()[kThemeAt] : '\0') {
        case '1': return "bottom_bg_1.png";
        case '2': return "bottom_bg_2.png";
        case '3':
        case '4': return "bottom_bg_3.png";
        default: return "bottom_bg_5.png";
    }
}

}  // namespace

ChallengeFrameLayer::ChallengeFrameLayer(const Level& level)
    : levelId_(level.getId()), maxTime_(level.getMaxTime()), maxShoots_(level.getMaxShoots()) {
    // Needs the limits from the initializer list, as they choose the caption and the first number
    // shown.
    initTimeBar(level);
}

void ChallengeFrameLayer::initTimeBar(const Level& level) {
    addFrameBackground(*this, backgroundOf(level));
    // Reads 0 until updateLevelName is called.
    lbLevel_ = addLabel("0", AssetsHelper::FONT_TOP_SCORE,
                        {Layout::GOAL_GAME_BOTTOM_LEVEL_X, Layout::GOAL_GAME_BOTTOM_LEVEL_Y},
                        {kLabelScale, kLabelScale});
    addLabel("LEVEL", AssetsHelper::FONT_DEFAULT,
             {Layout::GOAL_GAME_BOTTOM_LABEL_RIGHT_X, Layout::GOAL_GAME_BOTTOM_LABEL_RIGHT_Y}, {0.8F, 0.8F});

    // A time limit decides the caption; a level without one is shown as limited by shots.
    const bool timed = maxTime_ > 0;
    addLabel(timed ? "TIME" : "SHOOTS", AssetsHelper::FONT_DEFAULT,
             {Layout::GOAL_GAME_BOTTOM_LABEL_LEFT_X, Layout::GOAL_GAME_BOTTOM_LABEL_LEFT_Y},
             {timed ? 0.7F : 0.8F, 0.7F});
    initGoalBottomLayer(level);
}

void ChallengeFrameLayer::initGoalBottomLayer(const Level& level) {
    // Colours come first, then chains, then the combo goal, and this order settles who gets which
    // place.
    for (const TypeNums goal : level.getBubbleGoals())
        addGoal(GoalKind::Colour, goal.getType(), goal.getNums());
    for (const TypeNums goal : level.getChainGoals())
        addGoal(GoalKind::Chain, goal.getType(), goal.getNums());
    addGoal(GoalKind::Combo, 0, level.getCombGoal());

    // After the goals, so as to share the draw call of their numbers.
    lbTips_ = addLabel(U::parseInt(maxTime_ > 0 ? maxTime_ : maxShoots_), AssetsHelper::FONT_TOP_SCORE,
                       {Layout::GOAL_GAME_BOTTOM_TIME_X, Layout::GOAL_GAME_BOTTOM_TIME_Y},
                       {kLabelScale, kLabelScale});
    // Anchored at the left edge, so the number keeps its starting point when it loses a digit.
    lbTips_->setAnchor({0, 0.5F});
}

void ChallengeFrameLayer::addGoal(GoalKind kind, int type, int needed) {
    // A goal of 0 would count as reached on the first update and get a check mark at once, so it
    // is never recorded.
    if (needed <= 0) return;

    GoalPlace place;
    // With four places, a fifth goal is logged and keeps the default position, but it is still
    // added and counted.
    if (goals_.size() < kGoalPlaces.size()) {
        place = kGoalPlaces[goals_.size()];
    } else {
        engine::log("[ChallengeFrameLayer] level %d has more goals than the bar has places", levelId_);
    }

    // A missing icon costs only the picture: the label and the goal below are added all the same.
    if (Sprite* icon = getSpriteByGoalType(kind, type)) {
        icon->setPosition(place.icon);
        addChild(icon, kContentZ);
    } else {
        engine::log("[ChallengeFrameLayer] level %d has a goal of type %d, which has no icon", levelId_,
                    type);
    }

    auto* label = addLabel(engine::format("0/%d", needed), AssetsHelper::FONT_TOP_SCORE, place.label,
                           {0.8F, kLabelScale});
    goals_.push_back({kind, type, needed, label});
}

engine::Label* ChallengeFrameLayer::addLabel(const std::string& text, const char* font, Vec2 at, Vec2 scale) {
    auto* label = engine::BitmapLabel::create(text, font);
    label->setPosition(at);
    label->setScale(scale.x, scale.y);
    addChild(label, kContentZ);
    return label;
}

Sprite* ChallengeFrameLayer::getSpriteByGoalType(GoalKind kind, int type) {
    if (kind == GoalKind::Combo) return Sprite::createWithFrameName("combos.png");
    if (kind == GoalKind::Chain) {
        if (type < kShortestChain || type - kShortestChain >= std::ssize(kChainIcons)) return nullptr;
        return Sprite::createWithFrameName(kChainIcons[type - kShortestChain]);
    }

    // The number comes from level data, so the cast may yield a value that is no colour. It has to
    // be checked before colourLetter builds the frame name from it.
    const auto colour = static_cast<BubbleTypes>(type);
    if (!isColour(colour)) return nullptr;
    Sprite* icon = Sprite::createWithFrameName(engine::format("%c_001.png", colourLetter(colour)));
    icon->setScale(kColourIconScale);
    return icon;
}

// A combo goal ignores type, which is why it can be added with 0; the other two kinds look up
// their own type in the tally.
int ChallengeFrameLayer::Goal::countIn(const PlayInfo& tally) const {
    if (kind == GoalKind::Combo) return tally.getPlayComb();
    return kind == GoalKind::Chain ? tally.chainsOf(type) : tally.bubblesOf(type);
}

void ChallengeFrameLayer::updateFrameLayer(const PlayInfo& tally) {
    for (int index = 0; index < std::ssize(goals_); ++index) {
        const Goal& goal = goals_[index];
        // Capped at the goal: with 5 needed and 7 done the label reads 5/5. The capped count also
        // serves the test below, which is met exactly when it equals the goal.
        const int count = std::min(goal.countIn(tally), goal.needed);
        goal.label->setText(engine::format("%d/%d", count, goal.needed));
        // A goal that was reached earlier still gets its text set, but no second check mark. Marks
        // are not taken away here.
        if (count < goal.needed || childByTag(kFirstCheckTag + index)) continue;

        Sprite* check = Sprite::createWithFrameName("check_icon.png");
        check->setPosition(goal.label->position() + kCheckOffset);
        addChild(check, kContentZ, kFirstCheckTag + index);
    }
}

void ChallengeFrameLayer::updateTimeTips(const PlayInfo& tally) {
    showLeft(maxTime_, tally.getPlayTime());
}

void ChallengeFrameLayer::updateShootTips(const PlayInfo& tally) {
    showLeft(maxShoots_, tally.getPlayShoots());
}

// A limit of 0 or less means the level has no such limit, and the label is left alone; this is how
// the time and shot updates can share one label. Going over stops at 0: 32 used of 30 shows 0.
void ChallengeFrameLayer::showLeft(int limit, int used) {
    if (limit > 0) lbTips_->setText(U::parseInt(std::max(limit - used, 0)));
}

void ChallengeFrameLayer::updateLevelName(const std::string& /*name*/) {
    // The id comes from the constructor's level, so the call serves only to replace the initial 0.
    lbLevel_->setText(U::parseInt(levelId_));
}

}  // namespace vortle
