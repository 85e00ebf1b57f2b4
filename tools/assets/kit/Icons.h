// The signs on buttons, as outlines about 40 px across round the origin.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets {

enum class Icon {
    Play,
    Pause,
    Back,
    Forward,
    Replay,
    Grid,
    Home,
    Close,
    Check,
    Plus,
    Help,
    Music,
    Sound,
    Trophy,
    Lock
};

Path iconPath(Icon icon);
/// Any outline as a cream-white sign in a dark line.
void drawSign(Canvas& canvas, const Path& sign, Color outline);

}  // namespace assets
