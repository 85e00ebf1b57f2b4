// What tells the nine birds apart: build, colours and trimmings.
#pragma once

#include "assets/kit/Palette.h"
#include "assets/props/Bird.h"

namespace assets {

// Each value has its own case in drawTail, which has no default: a new value without a case there
// would give a bird with no tail.
enum class Tail { Fan, Forked, Streamers, Legs };
// None needs no code of its own, as drawCrest simply draws nothing for it.
enum class Crest { None, EarTufts, Plumes };

// The defaults describe an ordinary bird, so a row in the table names only what differs. Rows use
// designated initialisers, which must follow the order of the fields, so moving a field here can
// stop the table from compiling.
struct BirdSpecies {
    // Multiplied with the scale passed to drawBird, to set the birds' sizes against one another.
    double scale = 1;
    Tones body;
    Tones head;
    Tones wing;
    // Also colours the legs, the plumes and some tail feathers, so a change shows beyond the
    // wings.
    Color wingBand;  ///< The flight feathers, from their roots to their tips.
    Color wingTip;
    Color bib;  ///< Like `eyePatch` and `beakTip`, transparent for none.
    Color eyePatch;
    // Kept by the bluebird, gull, puffin and owl.
    Tones beak{0xFFD040, 0xF89020, 0x94400A};
    Color beakTip;
    // Width factor in x and length in y, before headScale.
    Point beakSize{11, 13};
    Tail tail = Tail::Fan;
    Crest crest = Crest::None;
    // Half the width of the body. Its length is fixed at 46, so a girth of 17 makes a slim bird
    // and 23 a round one.
    double girth = 20;
    // Multiplied with the pose's spread; it stretches the wing lengthwise only.
    double wingLength = 1;
    // Moves the head forward by this much; at 0 no neck is drawn at all.
    double neck = 0;
    // Scales beak, crest and eyes along with the head. An eyeRadius of 5.4 becomes 6.6 on the owl,
    // at 1.22, but 4.4 on the flamingo, at 0.82.
    double headScale = 1;
    double eyeRadius = 4.8;
};

namespace plumage {

// Light, base and dark, in that order. The dark tone of the body also outlines wings and tail.
inline constexpr Tones kSky{0x8CE0FF, 0x2C94EC, 0x123C88};
inline constexpr Tones kSnow{kWhite, 0xE6EEFA, 0x46587C};
inline constexpr Tones kCanary{0xFFF68C, 0xFFC420, 0x8C500C};
inline constexpr Tones kLime{0xB0F454, 0x30B038, 0x145428};
inline constexpr Tones kSlate{0x64709C, 0x303858, 0x141830};
inline constexpr Tones kPlum{0xA070E8, 0x5C34B0, 0x28145C};
inline constexpr Tones kRose{0xFFD0DC, 0xFF84AC, 0x94244C};
inline constexpr Tones kTawny{0xD8A068, 0x96592C, 0x48240E};
inline constexpr Tones kFlame{0xFF9C40, 0xE8302C, 0x74101C};

}  // namespace plumage

// Indexed by kind, so the order of the rows must match the list in Bird.h. A row too many does not
// compile, but a row too few does, and leaves a bird made of defaults at the end.
inline constexpr BirdSpecies kBirdSpecies[kBirdKinds] = {
    // Bluebird
    {.scale = 0.78,
     .body = plumage::kSky,
     .head = plumage::kSky,
     .wing = plumage::kSky,
     .wingBand = 0x58B8F8,
     .wingTip = 0x1C54C0,
     .bib = 0xF0FAFF,
     .beakSize = {9, 10},
     .tail = Tail::Forked,
     .girth = 18},
    // Gull
    {.scale = 0.88,
     .body = plumage::kSnow,
     .head = plumage::kSnow,
     .wing = plumage::kSnow,
     .wingBand = 0xE0E8F6,
     .wingTip = 0x4C5C8C,
     .beakSize = {11, 17},
     .wingLength = 1.12},
    // Canary
    {.scale = 0.8,
     .body = plumage::kCanary,
     .head = plumage::kCanary,
     .wing = plumage::kCanary,
     .wingBand = 0xFFD838,
     .wingTip = 0xF08018,
     .beak = palette::kRed,
     .beakSize = {10, 9},
     .girth = 22,
     .wingLength = 0.86,
     .headScale = 1.1},
    // Parrot
    {.scale = 0.88,
     .body = plumage::kLime,
     .head = palette::kRed,
     .wing = plumage::kLime,
     .wingBand = 0xFFE040,
     .wingTip = 0x1C7CE8,
     .eyePatch = 0xFFF4E4,
     .beak = palette::kCream,
     .beakSize = {13, 12},
     .tail = Tail::Streamers,
     .girth = 18},
    // Puffin
    {.scale = 0.88,
     .body = plumage::kSlate,
     .head = plumage::kSlate,
     .wing = plumage::kSlate,
     .wingBand = 0x56608C,
     .wingTip = 0x282E4C,
     .bib = kWhite,
     .eyePatch = kWhite,
     .beakTip = 0xF0402C,
     .beakSize = {16, 17},
     .girth = 22,
     .wingLength = 0.88},
    // Toucan
    {.scale = 0.92,
     .body = plumage::kPlum,
     .head = plumage::kPlum,
     .wing = plumage::kPlum,
     .wingBand = 0x7C50D0,
     .wingTip = 0x28D0D0,
     .bib = 0xFFE458,
     .eyePatch = 0x7CF0E8,
     .beak = {0xFFE84C, 0xA0DC30, 0x5C4A0C},
     .beakTip = 0xF8582C,
     .beakSize = {17, 34}},
    // Flamingo
    {.scale = 0.94,
     .body = plumage::kRose,
     .head = plumage::kRose,
     .wing = plumage::kRose,
     .wingBand = 0xFF7CA4,
     .wingTip = 0xD82C6C,
     .beak = {kWhite, 0xFFE0D0, 0x6C2440},
     .beakTip = 0x30243C,
     .beakSize = {12, 18},
     .tail = Tail::Legs,
     .girth = 17,
     .wingLength = 1.05,
     .neck = 16,
     .headScale = 0.82,
     .eyeRadius = 5.4},
    // Owl
    {.body = plumage::kTawny,
     .head = plumage::kTawny,
     .wing = plumage::kTawny,
     .wingBand = 0xF0D4A0,
     .wingTip = 0x74401C,
     .bib = 0xFFEEC8,
     .eyePatch = 0xFFE48C,
     .beakSize = {7, 7},
     .crest = Crest::EarTufts,
     .girth = 23,
     .headScale = 1.22,
     .eyeRadius = 5.4},
    // Phoenix
    {.body = plumage::kFlame,
     .head = plumage::kFlame,
     .wing = plumage::kFlame,
     .wingBand = 0xFF8C20,
     .wingTip = 0xFFF060,
     .bib = 0xFFD850,
     .beak = palette::kGold,
     .tail = Tail::Streamers,
     .crest = Crest::Plumes,
     .girth = 18},
};

}  // namespace assets
