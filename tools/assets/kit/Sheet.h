// A sprite sheet in the making: named frames, saved as a property list beside one picture.
#pragma once

#include <string>
#include <vector>

#include "assets/kit/Atlas.h"
#include "assets/kit/Canvas.h"
#include "assets/kit/Output.h"

namespace assets {

class Sheet {
public:
    /// draw() takes design pixels at any density; add() takes pictures that have this one already.
    explicit Sheet(int density = 1) : density_(density) {}

    /// Throws if the name is taken or the picture has no pixels.
    void add(const std::string& name, Picture picture, Trim trim = Trim::Yes);
    /// Adds a frame drawn round its centre.
    void draw(const std::string& name, int width, int height, const Drawing& drawing);
    /// Adds a frame that shows `extent` of the drawing, but that the game measures, centres and touches as
    /// `layout`. So a shadow or an ornament may overhang without pushing its neighbours away.
    void draw(const std::string& name, const Box& layout, const Box& extent, const Drawing& drawing);

    /// Writes `<stem>.plist` and `<stem><extension>`; `stem` is a path from the resource root.
    void save(const std::string& stem, const std::string& extension = ".webp", int quality = kLossless) const;

    const std::vector<Frame>& frames() const { return frames_; }

private:
    int density_;
    std::vector<Frame> frames_;
};

/// A frame's name in a series: numbered("gull_", 3, 2) is "gull_03.png".
std::string numbered(const std::string& prefix, int number, int digits = 1,
                     const std::string& suffix = ".png");

}  // namespace assets
