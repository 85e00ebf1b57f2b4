// Plays a script on a driver: one command a line, passing over empty lines and those that start with '#'.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"

namespace drive {

class ScriptRunner {
public:
    using Command = std::function<void(Arguments&)>;

    /// The built-in commands, as help for a user.
    static const char* const kUsage;

    ScriptRunner(Driver& driver, std::ostream& output);
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    void addCommand(std::string name, Command command);
    /// Writes one line of output.
    void print(std::string_view line);

    /// Stops at a command that fails, with a Failure that names its line.
    void run(std::istream& script);

private:
    void addInputCommands();
    void addReportCommands();
    void runLine(std::string_view line);

    Driver& driver_;
    std::ostream& output_;
    Monkey monkey_;
    std::map<std::string, Command, std::less<>> commands_;
    bool finished_ = false;
};

}  // namespace drive
