/*
 * Plays two parts in one program. Started without a mode, it runs Compare, which starts this
 * program again as bare, duel and defend processes, one after another, and sets the game's figures
 * against those of the bare ones. Started with a mode and a descriptor, it is one of those
 * processes: it opens a Report, notes the moment and runs the matching measurement. Final figures
 * go to standard output and everything about single rounds to standard error, so the output can be
 * read by a script.
 */
#include <algorithm>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "Measuring.h"
#include "engine/base/Parse.h"
#include "engine/platform/Arguments.h"
#include "engine/storage/TempFolder.h"

namespace {

constexpr const char* Usage = R"(Usage: bench [--rounds N]

Measures the game against a bare process that draws a few quads, and prints one `name value` line for each figure:
frame_ratio, logic_ratio, draw_calls, allocations_per_frame, start_ratio and memory_ratio of a duel, and
defend_frame_ratio, defend_logic_ratio, defend_draw_calls and defend_allocations_per_frame of the defend mode's
heaviest moment. Each round starts a process of the game for each and compares them with the bare processes run just
before and after them; a ratio is the median of the rounds' ratios. What each round measured, and the machine's load,
go to standard error. The figures are described in docs/playtest.md.

The allocations are those of warm frames, as a player meets them in the middle of a fight: the fight has built
before it started what it shows (effects, shots, and what the player's skills bring on), and the game has saved files
as large before, so that the memory of saving is kept. The benchmark prepares nothing of its own: it measures the
frames that it always did, after the game's own preparations.

  --rounds N  3 by default
)";

// The first three fields are the averages over 1, 5 and 15 minutes. If the file cannot be read
// they stay empty and the benchmark goes on.
std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return fmt::format("{} {} {}", one, five, fifteen);
}

/// The figures of each round, and the spread of those that vary.
class Rounds {
public:
    // Creates the list on first use, so a name that is present has at least one value, as `max`
    // and `minmax` below require. Asking for a name that was never added throws from `at`.
    void Add(std::string_view name, double value) { values_[std::string(name)].push_back(value); }

    double Median(std::string_view name) const { return bench::Median(values_.at(std::string(name))); }
    double Highest(std::string_view name) const { return std::ranges::max(values_.at(std::string(name))); }
    std::string Spread(std::string_view name) const {
        const auto [low, high] = std::ranges::minmax(values_.at(std::string(name)));
        return fmt::format("{:.3f} to {:.3f}", low, high);
    }

private:
    std::map<std::string, std::vector<double>> values_;
};

/// When a measuring process reached each step of its start, from the moment it was started.
std::string StartPhases(const bench::Measured& measured) {
    std::string text;
    for (const char* moment : {"entered", "window", "launched", "first_frame"}) {
        // A step that the process did not report is left out; a bare process, for one, has no
        // `launched`.
        if (measured.Text(moment).empty()) continue;
        text += fmt::format("{}{} {:.1f} ms", text.empty() ? "" : ", ", moment, measured.SecondsTo(moment) * 1e3);
    }
    return text;
}

/// What the bare processes just before and just after a game's measured, so that a change in the machine's load
/// between them tells less.
struct Bare {
    // Times and memory are averaged: frames of 2 ms before and 3 ms after give 2.5 ms. The draw
    // calls take the higher count, which stays a whole number. Throws if either process left out a
    // figure.
    Bare(const bench::Measured& before, const bench::Measured& after)
        : frame((before["frame_seconds"] + after["frame_seconds"]) / 2),
          start((before.SecondsTo("first_frame") + after.SecondsTo("first_frame")) / 2),
          peakMegabytes((before.peakMegabytes + after.peakMegabytes) / 2),
          drawCalls(std::max(before["draw_calls"], after["draw_calls"])) {}

    // In seconds, as is `start`, which runs from the launch to the end of the first frame.
    double frame;
    double start;
    double peakMegabytes;
    double drawCalls;
};

int Compare(int rounds) {
    const engine::TempFolder scratch;
    // Each run writes its log anew to the same path; the log matters only when that run fails, and
    // Measure then puts its end into the exception.
    const auto measureBare = [&] { return bench::Measure({"--bare"}, scratch.path() / "bare.log"); };
    Rounds figures;
    fmt::print(stderr, "load average before: {}\n", LoadAverage());
    // The first bare process runs ahead of the loop, since each round needs one before it. Three
    // rounds make four bare processes and six of the game.
    bench::Measured before = measureBare();
    fmt::print(stderr, "graphics device: {}\n", before.Text("device"));
    for (int round = 1; round <= rounds; ++round) {
        // Measure returns only when its process has ended, so the processes never compete with
        // each other for the machine.
        const bench::Measured game = bench::Measure({"--duel"}, scratch.path() / "duel.log");
        const bench::Measured defend = bench::Measure({"--defend"}, scratch.path() / "defend.log");
        bench::Measured after = measureBare();
        // Has to come before the move below, which takes the contents of `after`. The same process
        // then serves as the next round's `before`.
        const Bare bare(before, after);
        before = std::move(after);
        fmt::print(stderr,
                   "round {}: bare frame {:.3f} ms in {} draw calls, start {:.1f} ms, peak {:.1f} MB; game frame "
                   "{:.3f} ms, logic {:.3f} ms, start {:.1f} ms, peak {:.1f} MB; fighters {}v{} to {}v{}; load {}\n",
                   round, bare.frame * 1e3, bare.drawCalls, bare.start * 1e3, bare.peakMegabytes,
                   game["frame_seconds"] * 1e3, game["logic_seconds"] * 1e3, game.SecondsTo("first_frame") * 1e3,
                   game.peakMegabytes, game["alive_player_start"], game["alive_enemy_start"], game["alive_player_end"],
                   game["alive_enemy_end"], LoadAverage());
        // By now `before` holds the bare process that ran at the end of this round.
        fmt::print(stderr, "round {}: start of the bare process {}; of the game {}\n", round, StartPhases(before),
                   StartPhases(game));
        fmt::print(stderr,
                   "round {}: defend frame {:.3f} ms, logic {:.3f} ms in {} draw calls; fighters {}v{} to {}v{}\n",
                   round, defend["frame_seconds"] * 1e3, defend["logic_seconds"] * 1e3, defend["draw_calls"],
                   defend["alive_player_start"], defend["alive_enemy_start"], defend["alive_player_end"],
                   defend["alive_enemy_end"]);
        // With a game frame of 6 ms and a bare frame of 2.5 ms the ratio is 2.4.
        figures.Add("frame_ratio", game["frame_seconds"] / bare.frame);
        // The logic is also set against the whole bare frame, so that both ratios have the same
        // unit and can be compared.
        figures.Add("logic_ratio", game["logic_seconds"] / bare.frame);
        // Counts are kept as they are, since they need no bare process to make sense of them.
        figures.Add("draw_calls", game["draw_calls"]);
        figures.Add("allocations_per_frame", game["allocations_per_frame"]);
        figures.Add("start_ratio", game.SecondsTo("first_frame") / bare.start);
        figures.Add("memory_ratio", game.peakMegabytes / bare.peakMegabytes);
        figures.Add("defend_frame_ratio", defend["frame_seconds"] / bare.frame);
        figures.Add("defend_logic_ratio", defend["logic_seconds"] / bare.frame);
        figures.Add("defend_draw_calls", defend["draw_calls"]);
        figures.Add("defend_allocations_per_frame", defend["allocations_per_frame"]);
    }
    fmt::print(stderr, "load average after: {}\n", LoadAverage());

    // Only the ratios are shown with their spread; for the counts the highest round is printed
    // below.
    for (const char* name :
         {"frame_ratio", "logic_ratio", "start_ratio", "memory_ratio", "defend_frame_ratio", "defend_logic_ratio"}) {
        fmt::print(stderr, "{} over the rounds: {}\n", name, figures.Spread(name));
    }
    // From here on the output is the result itself. Ratios use the median, so that one disturbed
    // round does not decide them, while counts use the highest, so that a rise in a single round
    // shows.
    fmt::print("frame_ratio {:.3f}\n", figures.Median("frame_ratio"));
    fmt::print("logic_ratio {:.3f}\n", figures.Median("logic_ratio"));
    fmt::print("draw_calls {}\n", figures.Highest("draw_calls"));
    fmt::print("allocations_per_frame {:.2f}\n", figures.Highest("allocations_per_frame"));
    fmt::print("start_ratio {:.3f}\n", figures.Median("start_ratio"));
    fmt::print("memory_ratio {:.3f}\n", figures.Median("memory_ratio"));
    fmt::print("defend_frame_ratio {:.3f}\n", figures.Median("defend_frame_ratio"));
    fmt::print("defend_logic_ratio {:.3f}\n", figures.Median("defend_logic_ratio"));
    fmt::print("defend_draw_calls {}\n", figures.Highest("defend_draw_calls"));
    fmt::print("defend_allocations_per_frame {:.2f}\n", figures.Highest("defend_allocations_per_frame"));
    return 0;
}

}  // namespace

// The try covers the whole body, so an exception from the arguments, a measurement or a child
// process ends in one of the handlers below.
int main(int argc, char** argv) try {
    int rounds = 3;
    std::optional<std::string_view> mode;
    std::optional<int> reportDescriptor;
    engine::Arguments arguments(argc, argv);
    while (const std::optional<std::string_view> argument = arguments.Next()) {
        if (argument == "--rounds") {
            const auto number = engine::ParseNumber<int>(arguments.Value());
            // Zero rounds would leave no values to take a median of.
            if (!number || *number < 1) throw engine::UsageError("--rounds takes a whole number from 1");
            rounds = *number;
        } else if (argument == "--bare" || argument == "--duel" || argument == "--defend") {
            mode = *argument;  // These three, and --report, are for the processes that it starts.
        } else if (argument == "--report") {
            // A value that is not a number leaves this empty, and a process with a mode then stops
            // at the check below.
            reportDescriptor = engine::ParseNumber<int>(arguments.Value());
        } else if (argument == "--help") {
            fmt::print("{}", Usage);
            return 0;
        } else {
            throw engine::UsageError(fmt::format("unexpected {}", *argument));
        }
    }
    // Without a mode, a descriptor given with --report is not used.
    if (!mode) return Compare(rounds);
    if (!reportDescriptor) throw engine::UsageError(fmt::format("{} needs --report", *mode));
    bench::Report report(*reportDescriptor);
    // Noted before any measuring work, so that the time up to here is that of starting the
    // program.
    report.AddMoment("entered");
    if (mode == "--bare") {
        bench::MeasureBare(report);
    } else if (mode == "--duel") {
        bench::MeasureDuel(report);
    } else {
        // Only --defend is left, as the loop above accepts no other mode.
        bench::MeasureDefend(report);
    }
    return 0;
} catch (const engine::UsageError& error) {
    // A wrong command line gives 2 and the usage text, other failures give 1. In a measuring
    // process the message lands in its log, and the nonzero status makes the parent's Measure
    // throw with the end of that log.
    fmt::print(stderr, "bench: {}\n\n{}", error.what(), Usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
