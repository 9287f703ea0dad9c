/*
 * Reads the command line, plays the named script through playtest::Run and turns the outcome into
 * an exit status. Status 0 means that the script passed or help was asked for, 1 that it failed or
 * an error stopped it, and 2 that the command line was wrong.
 */
#include <ctime>

#include "Run.h"
#include "engine/platform/Arguments.h"
#include "engine/storage/TempFolder.h"

namespace {

constexpr const char* Usage = R"(Usage: playtest [--data DIR] [--seed N] [--size WxH] [--now 2026-03-02T10:00:00] SCRIPT

Plays the game from a script (- reads standard input), without a window and as fast as it can.
The commands are described in docs/playtest.md.
)";

std::uint64_t ParseSeed(std::string_view text) {
    const auto seed = engine::ParseNumber<std::uint64_t>(text);
    if (!seed) throw engine::UsageError(fmt::format("{} is not a seed", text));
    return *seed;
}

engine::LocalTime ParseTime(const std::string& text) {
    std::tm fields{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // strptime gives null on a mismatch and otherwise the first character it did not read, so a
    // trailing "Z" is refused as well.
    if (!end || *end) throw engine::UsageError(fmt::format("{} is not a date and time", text));
    // timegm takes the fields as UTC, so the time zone of the machine does not shift the time that
    // was given.
    return engine::LocalTime(std::chrono::seconds(timegm(&fields)));
}

}  // namespace

int main(int argc, char** argv) try {
    playtest::Player::Options options;
    std::optional<std::string> scriptPath;
    engine::Arguments arguments(argc, argv);
    while (const std::optional<std::string_view> argument = arguments.Next()) {
        if (argument == "--data") {
            options.dataFolder = std::filesystem::absolute(arguments.Value());
        } else if (argument == "--seed") {
            options.seed = ParseSeed(arguments.Value());
        } else if (argument == "--size") {
            options.size = arguments.Size();
        } else if (argument == "--now") {
            options.now = ParseTime(std::string(arguments.Value()));
        } else if (argument == "--help") {
            fmt::print("{}", Usage);
            // Help wins over whatever follows it and needs no script.
            return 0;
        } else if (argument->starts_with("--") || scriptPath) {
            // A second script name ends up here too, because scriptPath is set by then.
            throw engine::UsageError(fmt::format("unexpected {}", *argument));
        } else {
            scriptPath = *argument;
        }
    }
    if (!scriptPath) throw engine::UsageError("no script was named");

    // Declared outside the condition so that the folder object outlives the run. The processes
    // that Run forks leave through exit calls, which skip the destructors of main's locals.
    std::optional<engine::TempFolder> freshFolder;
    if (options.dataFolder.empty()) options.dataFolder = freshFolder.emplace().path();
    return playtest::Run(playtest::Script::Read(*scriptPath), options) ? 0 : 1;
} catch (const engine::UsageError& error) {
    fmt::print(stderr, "playtest: {}\n\n{}", error.what(), Usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
