// The drawing order of the play layer's children.
#pragma once

namespace tdef::depth {

inline constexpr int kMap = 0;
inline constexpr int kTowerBase = 5;
inline constexpr int kFungus = 6;
inline constexpr int kAirship = 10;
inline constexpr int kMonster = 15;
inline constexpr int kAmmo = 16;
inline constexpr int kEffect = 18;
inline constexpr int kMask = 19;
inline constexpr int kControls = 20;
inline constexpr int kTip = 30;

}  // namespace tdef::depth
