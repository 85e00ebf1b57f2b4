// Animations saved one file to a frame, as the game's tables name them.
#pragma once

#include <json/value.h>

#include "assets/props/Props.h"

namespace assets::tdef {

/// Draws round the origin. The phase runs from 0 up to, not including, 1.
using Animated = void (*)(Canvas& canvas, double phase);

struct Flipbook {
    std::string prefix;
    int frames;
    int width;
    int height;
};

/// Draws round the origin, finely enough for an enlarged window.
void saveSprite(const std::string& name, int width, int height, const Drawing& drawing);
/// Writes "<prefix>0.png", "<prefix>1.png" and so on.
void saveFlipbook(const Flipbook& flipbook, const std::function<void(Canvas&, double phase)>& drawing);

/// From -1 to 1 and back, once in a loop. `lag` is in loops.
inline double swing(double phase, double lag = 0) {
    return std::sin(kTurn * (phase - lag));
}

/// Where the `index`-th of `count` things that follow each other round a loop has got to.
inline double staggered(double phase, int index, int count) {
    return std::fmod(phase + static_cast<double>(index) / count, 1.0);
}

/// A file below content/tdef. Throws if it is not JSON.
Json::Value readJson(const std::string& name);
/// A number that a table of texts holds.
int numberIn(const Json::Value& text);

}  // namespace assets::tdef
