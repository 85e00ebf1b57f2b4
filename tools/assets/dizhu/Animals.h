// The card players: animal heads from the front, about 100 px wide round the origin.
#pragma once

#include "assets/props/Turtle.h"

namespace assets::dizhu {

inline constexpr Tones kTigerFur{0xFFC860, 0xF58A24, 0x74300C};
inline constexpr Tones kWhiteFur{kWhite, 0xE8E8F4, 0x3C3858};
inline constexpr Tones kBlackFur{0x5C5C80, 0x30304C, 0x18142C};

using Head = void (*)(Canvas&, Mood);

void drawTurtleHead(Canvas& canvas, Mood mood);
void drawTigerHead(Canvas& canvas, Mood mood);
void drawPandaHead(Canvas& canvas, Mood mood);
void drawFoxHead(Canvas& canvas, Mood mood);
void drawCatHead(Canvas& canvas, Mood mood);
void drawBearHead(Canvas& canvas, Mood mood);
void drawRabbitHead(Canvas& canvas, Mood mood);
void drawPigHead(Canvas& canvas, Mood mood);
void drawMonkeyHead(Canvas& canvas, Mood mood);
void drawKoalaHead(Canvas& canvas, Mood mood);
void drawFrogHead(Canvas& canvas, Mood mood);
void drawPenguinHead(Canvas& canvas, Mood mood);
void drawOwlHead(Canvas& canvas, Mood mood);
void drawWalrusHead(Canvas& canvas, Mood mood);

/// Draws the right half of something, and its mirror image.
void onBothSides(Canvas& canvas, const std::function<void()>& drawRightHalf);

}  // namespace assets::dizhu
