/*
 * Speaks words by running espeak-ng as a child process and reading the sound from a pipe. What the
 * child writes is kept whole in memory, decoded, checked for its sample rate and then brought up
 * to the rate of the other sounds by doubling it. A failure to open the pipe, to start the program
 * or to read from it, and an exit status other than zero, end in an exception, so no partial
 * speech is returned.
 */
#include "assets/synth/Speech.h"

#include <array>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "assets/synth/Codec.h"
#include "assets/synth/Filter.h"

namespace assets::synth {
namespace {

/// Runs a program, without a shell, and gives what it wrote to its standard output.
std::string outputOf(std::vector<std::string> command) {
    // Takes its words by value because posix_spawnp wants pointers to mutable characters. The
    // pointers lead into `command`, which must stay unchanged until the child has started; the
    // null pointer marks their end.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the child. The copy that dup2 makes as standard output
    // does not inherit the flag, so it alone survives.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    pid_t child = 0;
    const bool started =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Must come before the reading: while this process holds a write end, read would wait forever
    // instead of reporting the end.
    close(writeEnd);

    std::string output;
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = read(readEnd, buffer.data(), buffer.size())) > 0) {
        output.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(readEnd);

    int status = 0;
    // The wait follows the reading, since a child with more output than the pipe holds would block
    // and not exit. A negative count means that the last read failed.
    if (!started || waitpid(child, &status, 0) != child || status != 0 || count < 0) {
        throw std::runtime_error(command.front() + " is missing or has failed");
    }
    return output;
}

// Puts a zero after each sample and lets the low-pass filter fill the gaps. The zeros halve the
// level, hence the factor of 2: {1, 3} becomes {2, 0, 6, 0} before filtering.
Samples doubleSampleRate(const Samples& sound) {
    constexpr double kCutoff = 8000;  // below the mirror images that the gaps bring in
    Samples doubled(2 * sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) doubled[2 * i] = 2 * sound[i];
    for (const double resonance : {0.52, 0.71, 1.93}) Filter(Pass::kLow, kCutoff, resonance).apply(doubled);
    return doubled;
}

}  // namespace

Samples speak(const std::string& words, const Speaker& speaker) {
    // The "--" ends the options, so words that begin with a dash are spoken and not taken for a
    // setting.
    const Recording recording =
        decode(outputOf({"espeak-ng", "--stdout", "-v", speaker.voice, "-p", std::to_string(speaker.pitch),
                         "-s", std::to_string(speaker.wordsPerMinute), "--", words}));
    // Doubling is the one conversion at hand, so a recording at any rate but half of kSampleRate
    // is refused rather than played at the wrong pitch.
    if (2 * recording.sampleRate != kSampleRate)
        throw std::runtime_error("speech at an unexpected sample rate");
    return doubleSampleRate(recording.clip.left);
}

}  // namespace assets::synth
