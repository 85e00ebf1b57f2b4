// The colours of a season's scenery.
#pragma once

#include "assets/kit/Palette.h"

namespace assets {

struct Theme {
    Color deep;  ///< The sea, from far out to the shore.
    Color sea;
    Color shallows;
    Color lagoon;
    Color foam;
    Tones sand;
    Color wetSand;
    Color channel;  ///< A groove in the ground: its floor, its shade and its lit edge.
    Color channelShade;
    Color lip;
    Tones foliage;
    Tones stone;
};

inline constexpr Theme kBeach{
    .deep = palette::kDeepSea,
    .sea = palette::kSea,
    .shallows = palette::kShallows,
    .lagoon = palette::kLagoon,
    .foam = kWhite,
    .sand = palette::kSand,
    .wetSand = 0xD8AA66,
    .channel = 0xBC8448,
    .channelShade = 0x6E3A1C,
    .lip = 0xFFF8DC,
    .foliage = palette::kFoliage,
    .stone = palette::kStone,
};

inline constexpr Theme kJungle{
    .deep = 0x066878,
    .sea = 0x0C9C9C,
    .shallows = 0x38D0AC,
    .lagoon = 0xB4F4C4,
    .foam = 0xF4FFEC,
    .sand = {0xF0E6A4, 0xD2C074, 0x7C6428},
    .wetSand = 0xA89858,
    .channel = 0x94703C,
    .channelShade = 0x44300F,
    .lip = 0xFAF6CC,
    .foliage = {0x98E444, 0x2C9A38, 0x10502C},
    .stone = {0xCCD4BC, 0x7C907C, 0x364C44},
};

inline constexpr Theme kMoonlit{
    .deep = 0x0C1454,
    .sea = 0x1A3C98,
    .shallows = 0x2484CC,
    .lagoon = 0x62E6EE,
    .foam = 0xC4FFFF,
    .sand = {0xB0C0FA, 0x7C8CE0, 0x303C98},
    .wetSand = 0x5464BC,
    .channel = 0x5460BC,
    .channelShade = 0x1C1650,
    .lip = 0xDCDCFF,
    .foliage = {0x4CD0C0, 0x207C98, 0x10345C},
    .stone = {0xA8B0E4, 0x585CA4, 0x242458},
};

inline constexpr Theme kIceFloe{
    .deep = 0x0A3C80,
    .sea = 0x1470B8,
    .shallows = 0x3CB4E0,
    .lagoon = 0xA8ECF8,
    .foam = kWhite,
    .sand = {0xFCFEFF, 0xD4E8F8, 0x5C88C0},
    .wetSand = 0x9CD0F0,
    .channel = 0x78B0DC,
    .channelShade = 0x24508C,
    .lip = kWhite,
    .foliage = {0xA4E4D0, 0x3C9C94, 0x1C5060},
    .stone = {0xE0ECF8, 0x8CA4C8, 0x40547C},
};

}  // namespace assets
