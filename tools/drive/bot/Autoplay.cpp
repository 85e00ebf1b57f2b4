/*
 * Registers a command that lets a bot play and logs the outcome. The bot lives in the command's
 * closure, so its random numbers run on from one call to the next instead of starting again from
 * the seed, and the driver has to outlive the command.
 */
#include "drive/bot/Autoplay.h"

#include "drive/bot/Bot.h"
#include "engine/base/Log.h"

namespace drive::bot {

namespace {

constexpr double kLongestPlay = 1e7;

const char* describe(Result::End end) {
    if (end == Result::End::TimeUp) return "still playing";
    return end == Result::End::Cleared ? "cleared" : "lost";
}

}  // namespace

void addAutoplay(ScriptRunner& runner, Driver& driver) {
    runner.addCommand("autoplay", [bot = Bot(driver, {}, driver.seed())](Arguments& arguments) mutable {
        const Result result = bot.play(arguments.number(0, kLongestPlay));
        engine::log("autoplay: %s after %.1f s and %d shots", describe(result.end), result.seconds,
                    result.shots);
    });
}

}  // namespace drive::bot
