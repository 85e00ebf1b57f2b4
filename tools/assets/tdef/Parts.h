// Small things that several of the tower defense's pictures share.
#pragma once

#include "assets/tdef/Flipbook.h"

namespace assets::tdef {

inline constexpr Tones kIce{0xF4FEFF, 0x6CCCF4, 0x1C5CA0};
inline constexpr Tones kIron{0x8C94B4, 0x464C6C, 0x1C1C34};
inline constexpr Tones kLava{0xFFF070, 0xFF6A1C, 0x8C1C10};
inline constexpr Tones kSmoke{kWhite, 0xDCD4E8, 0x8478A4};

/// The soft shadow under something that stands on the ground at `foot`.
void drawGroundShadow(Canvas& canvas, Point foot, double radius);

/// An upright cylinder or cut cone on the y axis, seen from a little above.
struct Drum {
    double top;
    double bottom;
    double topRadius;
    double bottomRadius;

    Path lid() const;
    /// The piece between two heights.
    Drum slice(double from, double to) const;
};

/// The side alone, lit from the left.
void drawDrumSide(Canvas& canvas, const Drum& drum, const Tones& tones);
void drawDrum(Canvas& canvas, const Drum& drum, const Tones& tones);
/// With the joints of dressed stones on its side.
void drawMasonry(Canvas& canvas, const Drum& drum, const Tones& tones, int courses);

void drawBall(Canvas& canvas, Point centre, double radius, const Tones& tones);
void drawCoconut(Canvas& canvas, Point centre, double radius, double angle = 0);
void drawCoin(Canvas& canvas, Point centre, double radius);
void drawEgg(Canvas& canvas, Point centre, double radius, double angle = 0);
/// These two grow up from `root`.
void drawCrystal(Canvas& canvas, Point root, double length, double angle);
void drawFlame(Canvas& canvas, Point root, double height, double phase);
/// A cloud of overlapping balls.
void drawPuff(Canvas& canvas, Point centre, double radius, double opacity);

}  // namespace assets::tdef
