// The bar under a Puzzle board.
#pragma once

#include "modes/track/ScoreFrameLayer.h"

namespace vortle {

class ZeltoFrameLayer : public ScoreFrameLayer {
public:
    ZeltoFrameLayer() : ScoreFrameLayer("bottom_bg.png") {}
    static ZeltoFrameLayer* create() { return engine::make<ZeltoFrameLayer>(); }
};

}  // namespace vortle
