/*
 * Runs a program and collects its standard output and error through one pipe. Run spawns the
 * child, reads until the pipe closes and only then waits for the exit status; RunSilently builds
 * on it and treats any remaining output as a failure.
 */
#include "Process.h"

#include <array>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sound {
namespace {

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 1024> buffer;
    for (ssize_t count; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), count);
    }
    return text;
}

}  // namespace

std::string Run(Arguments command) {
    // These pointers lead into the strings of `command`, which must stay unchanged until the
    // spawn. The null ends the list.
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Close-on-exec keeps the pipe out of the programs that other threads start meanwhile.
    std::array<int, 2> ends;
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copies made by dup2 do not inherit close-on-exec, so the child keeps them.
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the read below would not reach the end of the pipe.
    close(writeEnd);
    // Read before waiting, since a child that fills the pipe blocks until someone empties it.
    std::string output = ReadToEnd(readEnd);
    close(readEnd);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    // With nothing but newlines, npos + 1 wraps to 0 and the whole text goes.
    output.erase(output.find_last_not_of('\n') + 1);
    // A nonzero status covers both an error code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], output));
    }
    return output;
}

void RunSilently(const Arguments& command) {
    const std::string output = Run(command);
    if (!output.empty()) throw std::runtime_error(fmt::format("{} warns: {}", command[0], output));
}

}  // namespace sound
