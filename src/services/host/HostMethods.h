// The methods that the game asks of its host. A call to one that the host lacks does nothing.
#pragma once

#include "engine/platform/HostBridge.h"

namespace vortle::hostmethods {

inline constexpr std::string_view kActivity = "com/tessolm/zelto_brenwick/ZeltoBrenMainActivity";

inline constexpr engine::host::MethodId kGetPlatformVersion{kActivity, "getPlatformVersion", "(I)I"};
/// Takes the board and the score.
inline constexpr engine::host::MethodId kSubmitScore{kActivity, "submitScore", "(II)V"};
inline constexpr engine::host::MethodId kUnlockAchievement{kActivity, "unlockAchievement", "(I)V"};
inline constexpr engine::host::MethodId kDoMoreGames{kActivity, "doMoreGames", "()V"};
inline constexpr engine::host::MethodId kOpenLeaderboard{kActivity, "openLeaderboard", "()V"};
inline constexpr engine::host::MethodId kOpenAchievement{kActivity, "openAchievement", "()V"};
inline constexpr engine::host::MethodId kShowSpotAd{kActivity, "showSpotAd", "()V"};
inline constexpr engine::host::MethodId kRateMe{kActivity, "rateMe", "()V"};

}  // namespace vortle::hostmethods
