/*
 * Holds both ends of the channel between the benchmark and its measuring processes. Measure starts
 * this same program with a pipe on descriptor 3; there a Report writes one line for each figure,
 * while the parent reads until the pipe closes, waits for the exit and sorts the lines into a
 * Measured. Values stay text until they are looked up, so a missing or malformed number throws at
 * the point of use.
 */
#include "Report.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <ranges>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Parse.h"

extern char** environ;

namespace bench {
namespace {

/// The descriptor on which a measuring process reports.
constexpr int ReportDescriptor = 3;

// Takes the error as an argument because posix_spawn returns its error, whereas the other calls
// here set errno.
[[noreturn]] void FailWith(int error, std::string_view what) {
    throw std::system_error(error, std::generic_category(), std::string(what));
}

std::string ReadAll(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer;
    while (true) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        // Zero means that no process holds the write end open any more.
        if (count <= 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

// Keeps a sliding window: with 30 lines wanted, the 31st pushes out the first. A file that cannot
// be opened gives an empty text.
std::string Tail(const std::filesystem::path& file, std::size_t lines) {
    std::ifstream in(file);
    std::vector<std::string> kept;
    for (std::string line; std::getline(in, line);) {
        kept.push_back(line);
        if (kept.size() > lines) kept.erase(kept.begin());
    }
    std::string text;
    for (const std::string& line : kept) text += line + '\n';
    return text;
}

}  // namespace

Report::Report(int descriptor) : file_(fdopen(descriptor, "w")) {
    if (!file_) FailWith(errno, "cannot report");
}

Report::~Report() {
    std::fclose(file_);
}

void Report::Add(std::string_view name, double value) {
    // By default fmt writes the shortest digits that read back as the same double, so nothing is
    // lost on the way.
    AddText(name, fmt::format("{}", value));
}

void Report::AddText(std::string_view name, std::string_view text) {
    fmt::print(file_, "{} {}\n", name, text);
    std::fflush(file_);
}

// Nanoseconds of the steady clock, which on Linux is common to all processes; that is why
// SecondsTo may subtract the parent's start from the child's moment. A double holds them exactly
// up to 2^53, about 104 days.
double Report::ToNumber(Clock::time_point moment) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count());
}

double Measured::operator[](std::string_view name) const {
    const auto found = figures.find(name);
    if (found == figures.end()) throw std::runtime_error(fmt::format("the measuring process did not report {}", name));
    const std::optional<double> number = engine::ParseNumber<double>(found->second);
    if (!number) throw std::runtime_error(fmt::format("{} is reported as {}", name, found->second));
    return *number;
}

std::string Measured::Text(std::string_view name) const {
    const auto found = figures.find(name);
    return found == figures.end() ? std::string() : found->second;
}

double Measured::SecondsTo(std::string_view moment) const {
    return ((*this)[moment] - Report::ToNumber(started)) / 1e9;
}

Measured Measure(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
    std::array<int, 2> pipe{};
    // Close-on-exec keeps the original ends out of the child; the copy made on descriptor 3 does
    // not inherit the flag.
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) FailWith(errno, "cannot make a pipe");

    std::vector<std::string> words{"bench"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    words.insert(words.end(), {"--report", std::to_string(ReportDescriptor)});
    // These pointers lead into `words`, which must not change until the process is started.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], ReportDescriptor);
    // The child's standard output is dropped, so that it cannot mix with the figures that the
    // parent prints.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    Measured measured;
    pid_t child = 0;
    // Taken before the spawn, so that start times include making the process and loading its
    // libraries.
    measured.started = Clock::now();
    const int error = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held its own write end, ReadAll would never see the end of the pipe.
    close(pipe[1]);
    if (error != 0) {
        close(pipe[0]);
        FailWith(error, "cannot start a measuring process");
    }

    // Read before waiting: a child that filled the pipe would block on writing while the parent
    // waited for its exit.
    const std::string lines = ReadAll(pipe[0]);
    close(pipe[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child, not a peak over all the children so far.
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) FailWith(errno, "cannot wait for the measuring process");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(
            fmt::format("bench {} failed; the end of its log:\n{}", fmt::join(arguments, " "), Tail(log, 30)));
    }

    for (const auto line : std::views::split(std::string_view(lines), '\n')) {
        const auto [name, value] = engine::SplitOnce(std::string_view(line.begin(), line.end()), ' ');
        // The empty piece after the last line break is skipped. A name reported twice keeps its
        // last value.
        if (!name.empty()) measured.figures[std::string(name)] = value;
    }
    measured.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;  // Linux counts in kilobytes.
    return measured;
}

// Works on a copy, as nth_element reorders it. For {4, 1, 3, 2} it puts 3 at index 2 with 1 and 2
// before it; the largest of those is 2, so the result is 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const std::size_t middle = values.size() / 2;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(middle));
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    return (*std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle)) + upper) / 2;
}

}  // namespace bench
