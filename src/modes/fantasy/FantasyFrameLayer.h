// The bar under a Fantasy board. Its score and its progress are updated apart.
#pragma once

#include "modes/track/ScoreFrameLayer.h"

namespace vortle {

class FantasyFrameLayer : public ScoreFrameLayer {
public:
    FantasyFrameLayer() : ScoreFrameLayer("bottom_bg_y.png") {}
    static FantasyFrameLayer* create() { return engine::make<FantasyFrameLayer>(); }
};

}  // namespace vortle
