// The bot as a command of a script.
#pragma once

#include "drive/ScriptRunner.h"

namespace drive::bot {

inline constexpr auto kAutoplayUsage =
    "  autoplay SECONDS  let the bot play the running level until it ends or the time is up";

/// Adds `autoplay SECONDS`, which logs how the level went.
void addAutoplay(ScriptRunner& runner, Driver& driver);

}  // namespace drive::bot
