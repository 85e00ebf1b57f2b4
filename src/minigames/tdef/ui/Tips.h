// The messages that swell and fade in the middle of the screen.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace tdef {

struct Tip {
    std::string_view image;
    float scaleTime = 0.5F;
    float scale = 1.1F;
    float fadeTime = 1.5F;
};

namespace tips {
inline constexpr Tip kWave{"Tip/tip0.png"};
inline constexpr Tip kFinalWave{"Tip/tip1.png"};
inline constexpr Tip kWon{"Tip/tip2.png"};
inline constexpr Tip kNoMoney{.image = "Tip/tip3.png", .scaleTime = 0.3F, .fadeTime = 0.7F};
inline constexpr Tip kLost{"Tip/tip4.png"};
}  // namespace tips

void ShowTip(engine::Node& layer, const Tip& tip);
/// No tip fades during a pause, and one left showing would hide the pause panel's buttons.
void dismissTips(engine::Node& layer);

}  // namespace tdef
