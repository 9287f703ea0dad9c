#include "Run.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <system_error>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Commands.h"
#include "engine/storage/File.h"

namespace playtest {
namespace {

/// What one launch leaves for the next, in memory that the processes share.
struct Progress {
    std::size_t next = 0;  ///< The line that is running, or is to run next.
    engine::LocalTime now;
    bool launchAgain = false;
    bool reported = false;
};

void Report(const Script& script, Progress& progress, std::string_view problem) {
    const int line = script.lines.empty() ? 0 : script.lines[std::min(progress.next, script.lines.size() - 1)].number;
    fmt::print(stderr, "{}:{}: {}\n", script.name, line, problem);
    progress.reported = true;
}

[[noreturn]] void Die(const Player& player, Progress& progress) {
    std::fflush(stdout);
    std::fflush(stderr);
    progress.now = player.platform.now;
    _exit(0);
}

/// `crash in N frames` ends the game without warning once it has run N more frames.
void CrashInFrames(Player& player, Progress& progress, std::string_view line) {
    Words words(line);
    words.Next("crash");
    words.Next("in");
    const auto count = ToNumber<long>(words.Next("a number"));
    if (words.Next("frames") != "frames") throw Failure("crash in N frames", line);
    words.End();
    player.Frames(count);
    ++progress.next;
    Die(player, progress);
}

/// `crash at write N` arms the end: the game ends without warning just before it begins its Nth file write from now,
/// which may be in the middle of a frame, and the next launch goes on after the next line that ends a launch.
void CrashAtWrite(Player& player, const Script& script, Progress& progress, std::string_view line) {
    Words words(line);
    words.Next("crash");
    words.Next("at");
    if (words.Next("write") != "write") throw Failure("crash at write N", line);
    const auto count = ToNumber<long>(words.Next("a number"));
    words.End();
    engine::File::SetFaultHook([&player, &script, &progress, count, writes = 0L](engine::File::Step step) mutable {
        if (step != engine::File::Step::CreateFolder || ++writes < count) return false;
        fmt::print(stderr, "crash at write {}\n", count);
        const auto ends = [](const Script::Line& later) {
            return later.text == "relaunch" || later.text == "crash" || later.text.starts_with("crash in ");
        };
        const auto next =
            std::find_if(script.lines.begin() + static_cast<std::ptrdiff_t>(progress.next), script.lines.end(), ends);
        progress.next = static_cast<std::size_t>(next - script.lines.begin()) + (next == script.lines.end() ? 0 : 1);
        progress.launchAgain = next != script.lines.end();
        Die(player, progress);
    });
}

/// Runs lines until the script ends or asks for a new launch.
void PlayOneLaunch(const Script& script, const Player::Options& options, Progress& progress) {
    Player player(options);
    // The providers go on answering as the earlier launches were told.
    for (const Script::Line& earlier : std::span(script.lines).first(progress.next)) {
        if (earlier.text.starts_with("service ")) RunCommand(player, earlier.text);
    }
    while (progress.next < script.lines.size() && !progress.launchAgain) {
        const std::string& line = script.lines[progress.next].text;
        const bool crashLater = line.starts_with("crash in ");
        progress.launchAgain = line == "relaunch" || line == "crash" || crashLater;
        if (line.starts_with("crash at ")) {
            CrashAtWrite(player, script, progress, line);
        } else if (crashLater) {
            CrashInFrames(player, progress, line);
        } else if (!progress.launchAgain) {
            RunCommand(player, line);
        }
        std::fflush(stdout);
        progress.now = player.platform.now;
        ++progress.next;
        if (line == "crash") _exit(0);
    }
    player.SetInBackground(true);
}

/// The status of a new process that plays one launch.
int Launch(const Script& script, const Player::Options& options, Progress& progress) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (child == 0) {
        try {
            PlayOneLaunch(script, options, progress);
        } catch (const std::exception& error) {
            Report(script, progress, error.what());
        }
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

/// Runs the file lines that come next, while no game runs.
void ChangeFiles(const Script& script, const Player::Options& options, Progress& progress) {
    for (; progress.next < script.lines.size() && IsFileLine(script.lines[progress.next].text); ++progress.next) {
        try {
            ChangeFile(options.dataFolder, script.lines[progress.next].text);
        } catch (const std::exception& error) {
            Report(script, progress, error.what());
            return;
        }
    }
}

}  // namespace

bool Run(const Script& script, const Player::Options& options) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "cannot share memory");
    Progress& progress = *std::construct_at(static_cast<Progress*>(shared));

    Player::Options launch = options;
    ChangeFiles(script, options, progress);
    while (!progress.reported) {
        progress.launchAgain = false;
        const int status = Launch(script, launch, progress);
        if (status != 0 && !progress.reported) {
            const std::string end = WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "it exiting with an error";
            Report(script, progress, Failure("the game to keep running", end).what());
        }
        launch.now = progress.now;
        ++launch.seed;
        if (!progress.launchAgain || progress.reported) break;
        ChangeFiles(script, options, progress);
    }
    return !progress.reported;
}

}  // namespace playtest
