// A life gained or lost, shown over the frame's life icons, which never change themselves. Icons count from
// 0, at the left.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace vortle {

/// A burning heart flies in from a top corner and stays on the icon.
void liveAddAction(engine::Node* scene, int icon);

/// The icon's heart flies to the middle of the screen and breaks.
void liveSubAction(engine::Node* scene, int icon, std::function<void()> whenBroken);

}  // namespace vortle
