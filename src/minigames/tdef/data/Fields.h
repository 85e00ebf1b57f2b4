// Where each field stands in the rows of the seven tables. `kCount` is the length of a whole row.
#pragma once

namespace tdef::fields {

namespace level {
enum { kTypes, kPaths, kCounts, kFinal, kCount };
}

namespace monster {
enum { kSpeed, kHp, kCount };
}

namespace monster_file {
enum { kName, kWidth, kHeight, kFrames, kDelay, kHpX, kHpY, kSprite, kPrefix, kHpBar, kHpFrame, kCount };
}

namespace tower {
enum { kInterval, kCost, kLaunchX, kLaunchY, kCount };
}

namespace tower_file {
enum { kWidth, kHeight, kFrames, kDelay, kSprite, kPrefix, kSoundType, kCount };
}

namespace ammo {
enum { kLingering, kDamage, kSpeed, kHitEffect, kFlightTime, kArea, kRadius, kCount };
}

/// The row of ammo that is not animated may end after `kAnimated`.
namespace ammo_file {
enum { kWidth, kHeight, kSprite, kAnimated, kFrames, kDelay, kPrefix, kCount };
}

/// Shot intervals and frame delays are given in milliseconds.
inline constexpr float kMillisecondsPerSecond = 1000;

}  // namespace tdef::fields
