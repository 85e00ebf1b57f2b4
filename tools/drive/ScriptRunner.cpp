/*
 * Turns each line of a script into calls on the driver. The constructor fills a table that maps
 * command names to functions; run() reads the lines, and runLine() looks up the first word and
 * hands the rest to the function found, which takes its arguments from left to right. A command
 * reports trouble by throwing a Failure, to which run() adds the line, so the first failure ends
 * the script. Other code can add commands to the same table before run() is called.
 */
#include "drive/ScriptRunner.h"

#include <istream>
#include <ostream>

#include "drive/Reports.h"
#include "engine/base/Log.h"

namespace drive {
namespace {

using engine::Key;

constexpr double kLongestWait = 1e7;  // Seconds: as steps, they still fit an int.

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"back", Key::Back},   {"menu", Key::Menu}, {"left", Key::Left},
    {"right", Key::Right}, {"up", Key::Up},     {"down", Key::Down},
};

Key keyNamed(std::string_view name) {
    for (const auto& [keyName, key] : kKeyNames) {
        if (keyName == name) return key;
    }
    throw Failure("there is no such key");
}

}  // namespace

const char* const ScriptRunner::kUsage =
    R"(Commands, one a line; points are design pixels from the bottom-left:
  wait SECONDS
  tap X Y
  drag X1 Y1 X2 Y2
  key back|menu|left|right|up|down
  press NAME     tap the visible button that shows this picture (frame or file name) or text
  shot FILE.png  save the screen
  get KEY        print a saved value
  dump           print the scene's name and its visible sprites and labels, in drawing order
  stats          print the draw calls, the live objects and the missing resources
  monkey N       N random taps, drags, keys and short waits; an exit they cause ends the script)";

ScriptRunner::ScriptRunner(Driver& driver, std::ostream& output)
    : driver_(driver), output_(output), monkey_(driver) {
    addInputCommands();
    addReportCommands();
}

void ScriptRunner::addInputCommands() {
    addCommand("wait", [this](Arguments& arguments) { driver_.wait(arguments.number(0, kLongestWait)); });
    addCommand("tap", [this](Arguments& arguments) { driver_.tap(arguments.point()); });
    addCommand("key", [this](Arguments& arguments) { driver_.key(keyNamed(arguments.word())); });
    addCommand("press", [this](Arguments& arguments) { driver_.press(arguments.rest()); });
    addCommand("drag", [this](Arguments& arguments) {
        // Read in a statement of its own, because C++ leaves the order in which a call's arguments
        // are evaluated open, and the two points could change places.
        const engine::Vec2 from = arguments.point();
        driver_.drag(from, arguments.point());
    });
    addCommand("monkey", [this](Arguments& arguments) {
        monkey_.play(arguments.count());
        // No other command here sets this flag, and nothing clears it, so a later run() on the
        // same object would play no line.
        finished_ = driver_.hasExited();
    });
}

void ScriptRunner::addReportCommands() {
    addCommand("get", [this](Arguments& arguments) { print(reports::storedValue(arguments.word())); });
    addCommand("dump", [this](Arguments&) { print(reports::screenContents(driver_)); });
    addCommand("stats", [this](Arguments&) { print(reports::statistics(driver_)); });
    addCommand("shot", [this](Arguments& arguments) {
        const std::string path(arguments.rest());
        if (!driver_.screenshot().writePng(path)) throw Failure("the file cannot be written");
    });
}

void ScriptRunner::addCommand(std::string name, Command command) {
    // A name that is already there gets the new function, so a caller can replace a built-in
    // command.
    commands_.insert_or_assign(std::move(name), std::move(command));
}

void ScriptRunner::print(std::string_view line) {
    output_ << line << std::endl;  // Flushed, as a program at the other end of a pipe may wait for it.
    if (!output_) throw Failure("the answer cannot be written");
}

void ScriptRunner::run(std::istream& script) {
    std::string line;
    // The flag is tested before a line is read, so the line after an exit stays in the stream.
    // Empty lines and comments count too, which keeps the number equal to the one an editor shows.
    for (int number = 1; !finished_ && std::getline(script, line); ++number) {
        try {
            runLine(line);
        } catch (const Failure& failure) {
            // An exception of another type passes through without the line's number.
            throw Failure(engine::format("line %d, \"%s\": %s", number, line.c_str(), failure.what()));
        }
    }
}

void ScriptRunner::runLine(std::string_view line) {
    Arguments arguments(line);
    if (arguments.isEmpty()) return;
    const std::string_view name = arguments.word();
    if (name.starts_with('#')) return;

    const auto command = commands_.find(name);
    if (command == commands_.end()) throw Failure("there is no such command");
    command->second(arguments);
    // Checked only after the command has run, since just the command knows how many arguments it
    // takes: "tap 1 2 3" taps at 1, 2 and then fails.
    if (!arguments.isEmpty()) throw Failure("there are too many arguments");
}

}  // namespace drive
