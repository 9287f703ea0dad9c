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
frame_ratio, logic_ratio, draw_calls, allocations_per_frame, start_ratio and memory_ratio. Each round starts one bare
process and one of the game; a ratio is the median of the rounds' ratios. What each round measured, and the machine's
load, go to standard error. The figures are described in docs/architecture.md.

  --rounds N  3 by default
)";

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return fmt::format("{} {} {}", one, five, fifteen);
}

/// The figures of each round, and the spread of those that vary.
class Rounds {
public:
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

int Compare(int rounds) {
    const engine::TempFolder scratch;
    Rounds figures;
    fmt::print(stderr, "load average before: {}\n", LoadAverage());
    for (int round = 1; round <= rounds; ++round) {
        const bench::Measured bare = bench::Measure({"--bare"}, scratch.path() / "bare.log");
        const bench::Measured game = bench::Measure({"--duel"}, scratch.path() / "duel.log");
        const double bareFrame = bare["frame_seconds"];
        if (round == 1) fmt::print(stderr, "graphics device: {}\n", bare.Text("device"));
        fmt::print(stderr,
                   "round {}: bare frame {:.3f} ms in {} draw calls, start {:.1f} ms, peak {:.1f} MB; game frame "
                   "{:.3f} ms, logic {:.3f} ms, start {:.1f} ms, peak {:.1f} MB; fighters {}v{} to {}v{}; load {}\n",
                   round, bareFrame * 1e3, bare["draw_calls"], bare.SecondsTo("first_frame") * 1e3, bare.peakMegabytes,
                   game["frame_seconds"] * 1e3, game["logic_seconds"] * 1e3, game.SecondsTo("first_frame") * 1e3,
                   game.peakMegabytes, game["alive_player_start"], game["alive_enemy_start"], game["alive_player_end"],
                   game["alive_enemy_end"], LoadAverage());
        figures.Add("frame_ratio", game["frame_seconds"] / bareFrame);
        figures.Add("logic_ratio", game["logic_seconds"] / bareFrame);
        figures.Add("draw_calls", game["draw_calls"]);
        figures.Add("allocations_per_frame", game["allocations_per_frame"]);
        figures.Add("start_ratio", game.SecondsTo("first_frame") / bare.SecondsTo("first_frame"));
        figures.Add("memory_ratio", game.peakMegabytes / bare.peakMegabytes);
    }
    fmt::print(stderr, "load average after: {}\n", LoadAverage());

    for (const char* name : {"frame_ratio", "logic_ratio", "start_ratio", "memory_ratio"}) {
        fmt::print(stderr, "{} over the rounds: {}\n", name, figures.Spread(name));
    }
    fmt::print("frame_ratio {:.3f}\n", figures.Median("frame_ratio"));
    fmt::print("logic_ratio {:.3f}\n", figures.Median("logic_ratio"));
    fmt::print("draw_calls {}\n", figures.Highest("draw_calls"));
    fmt::print("allocations_per_frame {:.2f}\n", figures.Highest("allocations_per_frame"));
    fmt::print("start_ratio {:.3f}\n", figures.Median("start_ratio"));
    fmt::print("memory_ratio {:.3f}\n", figures.Median("memory_ratio"));
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    int rounds = 3;
    std::optional<std::string_view> mode;
    std::optional<int> reportDescriptor;
    engine::Arguments arguments(argc, argv);
    while (const std::optional<std::string_view> argument = arguments.Next()) {
        if (argument == "--rounds") {
            const auto number = engine::ParseNumber<int>(arguments.Value());
            if (!number || *number < 1) throw engine::UsageError("--rounds takes a whole number from 1");
            rounds = *number;
        } else if (argument == "--bare" || argument == "--duel") {
            mode = *argument;  // These two, and --report, are for the processes that it starts.
        } else if (argument == "--report") {
            reportDescriptor = engine::ParseNumber<int>(arguments.Value());
        } else if (argument == "--help") {
            fmt::print("{}", Usage);
            return 0;
        } else {
            throw engine::UsageError(fmt::format("unexpected {}", *argument));
        }
    }
    if (!mode) return Compare(rounds);
    if (!reportDescriptor) throw engine::UsageError(fmt::format("{} needs --report", *mode));
    bench::Report report(*reportDescriptor);
    if (mode == "--bare") {
        bench::MeasureBare(report);
    } else {
        bench::MeasureDuel(report);
    }
    return 0;
} catch (const engine::UsageError& error) {
    fmt::print(stderr, "bench: {}\n\n{}", error.what(), Usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
