// Buttons: a wooden underside, a cream rim, a glossy face. Each is drawn round the origin.
#pragma once

#include <string_view>

#include "assets/kit/Canvas.h"
#include "assets/kit/Icons.h"

namespace assets {

/// A selected button is pressed down onto its underside; a disabled one is grey.
enum class ButtonState { Normal, Selected, Disabled };

/// `label` may be empty. The shadow reaches about a fifth of the height beyond the size given.
void drawPillButton(Canvas& canvas, double width, double height, const Tones& tones, std::string_view label,
                    ButtonState state = ButtonState::Normal);
/// `sign` is sized for a radius of 40, as iconPath() gives it, and may be empty.
void drawRoundButton(Canvas& canvas, double radius, const Tones& tones, const Path& sign,
                     ButtonState state = ButtonState::Normal);

/// The button fitted, shadow and all, into a picture of exactly this size.
Picture pillButton(int width, int height, const Tones& tones, std::string_view label,
                   ButtonState state = ButtonState::Normal);
Picture roundButton(int size, const Tones& tones, const Path& sign, ButtonState state = ButtonState::Normal);
Picture roundButton(int size, const Tones& tones, Icon icon, ButtonState state = ButtonState::Normal);

}  // namespace assets
