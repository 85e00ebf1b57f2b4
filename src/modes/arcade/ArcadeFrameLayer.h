// The bar under an Arcade board: the score of the whole run, the progress of the level, and the
// lives. It starts from the saved run and never changes its life icons.
#pragma once

#include "modes/track/ScoreFrameLayer.h"

namespace vortle {

class ArcadeFrameLayer : public ScoreFrameLayer {
public:
    ArcadeFrameLayer();
    static ArcadeFrameLayer* create() { return engine::make<ArcadeFrameLayer>(); }

    /// Also saves the percentage.
    void updateBar(int levelScore, int target);
    void updateLbScoreAndBar(unsigned runScore, int levelScore, int target);

private:
    void addLifeIcons(int lives);
};

}  // namespace vortle
