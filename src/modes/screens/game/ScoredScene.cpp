/*
 * Fills the cleared and failed panels with number labels, then writes the points into them once
 * the play is over. The labels are created while the panels are filled and kept as bare pointers,
 * so filling has to come before a result is shown. createRecord leaves the time bonus in
 * timeBonus_ for showResult, so it has to run first.
 */
#include "modes/screens/game/ScoredScene.h"

#include "modes/screens/Effects.h"
#include "modes/track/SceneBridge.h"
#include "modes/track/ScoreRules.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/util/U.h"

namespace vortle {

void ScoredScene::fillClearedPanel(ClearedPanel& panel) {
    panel.addHistoryLine(/*shift=*/0, /*numberGap=*/60);
    totalScoreLabel_ = panel.addLine("final_score_name", /*wordScale=*/0.85F, /*numberGap=*/20);
    timeBonusLabel_ = panel.addLine("time", /*wordScale=*/1, /*numberGap=*/70);
}

void ScoredScene::fillFailedPanel(Panel& panel) {
    Node* word = panel.addWord("final_score_name", /*scale=*/1.1F);
    LayoutUtils::inCentreBottom(panel.board(), word, Layout::FINAL_SCORE_Y, 0);
    failedScoreLabel_ = panel.addNumber();
    failedScoreLabel_->setScale(1.18F);
    LayoutUtils::outCentreBottom(word, failedScoreLabel_, /*gap=*/10, 0);
}

void ScoredScene::prepareClearedPanel() {
    // A best score of 0 stands for no record, so the history line then stays hidden.
    if (bestScore() != 0) clearedPanel().showHistory(bestScore());
}

Record ScoredScene::createRecord() {
    const int spare = spareSeconds();
    // The spare seconds are read once, so that the bonus shown and the total recorded rest on the
    // same count. Passing a score of 0 leaves the seconds' share alone.
    timeBonus_ = ScoreRules::countTotalScore(spare, 0);
    return Record::make(gameLayer()->getStars(), ScoreRules::countTotalScore(spare, gameLayer()->getScore()));
}

void ScoredScene::showResult(const Record& result) {
    const int total = static_cast<int>(result.score);
    gameLayer()->bridge().updateFrameScore(total);
    timeBonusLabel_->setText(U::parseInt(timeBonus_));
    countUp(totalScoreLabel_, total);
}

void ScoredScene::levelFailedFinalCallback() {
    countUp(failedScoreLabel_, gameLayer()->getScore());
    SeasonScene::levelFailedFinalCallback();
}

}  // namespace vortle
