// The nine birds, from above, flying toward the top of the picture. Kinds count from 0: bluebird, gull,
// canary, parrot, puffin, toucan, flamingo, owl, phoenix.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets {

inline constexpr int kBirdKinds = 9;

struct BirdPose {
    double sweep = 0;   ///< Of the wings, from -1, folded back, to 1, reaching forward.
    double spread = 1;  ///< The wings' seen length: less than 1 when they are raised or lowered.
    double tailSway = 0;
    bool dazed = false;
};

/// At most 140 px across at scale 1. It casts no shadow.
void drawBird(Canvas& canvas, Point centre, double scale, int kind, const BirdPose& pose = {});
/// The colours of its feathers.
Tones birdPlumage(int kind);

}  // namespace assets
