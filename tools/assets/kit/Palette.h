// The colours that every screen shares.
#pragma once

#include "assets/kit/Color.h"

namespace assets::palette {

inline constexpr Color kShadow = 0x2A1C40;
inline constexpr Color kNavy = 0x0C3470;
inline constexpr Color kInk = 0x6A3414;  ///< Dark lettering on parchment.

// From here to kLagoon the water grows steadily paler, so neighbouring entries can serve as the
// steps of a gradient.
inline constexpr Color kDeepSea = 0x0A6CC0;
inline constexpr Color kSea = 0x14AEDC;
inline constexpr Color kShallows = 0x45DCD8;
inline constexpr Color kLagoon = 0xB0F6E0;

// The three tones of a set run from the palest to the deepest; swapping them would turn bevels and
// outlines inside out.
inline constexpr Tones kGreen{0xB6F04A, 0x4CB420, 0x1F6412};
inline constexpr Tones kOrange{0xFFD24A, 0xF5861C, 0x94400A};
inline constexpr Tones kBlue{0x62E0F8, 0x1690DC, 0x0C4A8A};
inline constexpr Tones kPink{0xFF9CAE, 0xEE4678, 0x8C1A48};
inline constexpr Tones kViolet{0xCFA0FF, 0x8850E0, 0x46208A};
inline constexpr Tones kRed{0xFF8A62, 0xE83C34, 0x86161C};
inline constexpr Tones kGrey{0xD8D6DC, 0x9A98A8, 0x545068};

inline constexpr Tones kGold{0xFFE95C, 0xFFA412, 0xA3500A};
// Its dark tone outlines the parchment of drawPanel().
inline constexpr Tones kCream{0xFFF6D8, 0xEBC07A, 0x66381A};
inline constexpr Tones kSand{0xFFEDB8, 0xF5CF86, 0xA86A30};
// The default of drawPlank(), so a change here recolours the boards that name no tones.
inline constexpr Tones kWood{0xC88848, 0x9C5C2A, 0x4E2810};
inline constexpr Tones kStone{0xD6D0CC, 0x8A869C, 0x474260};
inline constexpr Tones kFoliage{0xACE84C, 0x42A832, 0x1C6430};
inline constexpr Tones kTurtleSkin{0xD0F884, 0x6CC84C, 0x235C30};
inline constexpr Tones kTurtleShell{0xFFB648, 0xDC7426, 0x6A3414};
inline constexpr Tones kNight{0x7C8CE0, 0x1A3C98, 0x0C1454};

}  // namespace assets::palette
