#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

/// What a measuring process hands back to the one that started it, a `name value` line for each figure.
class Report {
public:
    /// Writes to that file descriptor, which it takes over.
    explicit Report(int descriptor);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    void Add(std::string_view name, double value);
    /// A line of text for the reader, which must not contain a line break.
    void AddText(std::string_view name, std::string_view text);
    /// This moment, on the clock that the starting process reads.
    void AddMoment(std::string_view name) { Add(name, ToNumber(Clock::now())); }

    static double ToNumber(Clock::time_point moment);

private:
    std::FILE* file_;
};

/// What a measuring process reported, and what the system says of it.
struct Measured {
    std::map<std::string, std::string, std::less<>> figures;
    Clock::time_point started;  ///< Just before it was started.
    double peakMegabytes = 0;   ///< Of resident memory.

    /// Throws when it was not reported, or not as a number.
    double operator[](std::string_view name) const;
    /// Empty when it was not reported.
    std::string Text(std::string_view name) const;
    /// From `started` to a moment that it reported.
    double SecondsTo(std::string_view moment) const;
};

/// Runs this program again with these arguments and a descriptor to report on, and waits for it. What it writes to
/// standard error goes to `log`, which is shown when it fails. Throws `std::runtime_error`.
Measured Measure(const std::vector<std::string>& arguments, const std::filesystem::path& log);

/// The middle value; the mean of the two middle ones for an even count.
double Median(std::vector<double> values);

}  // namespace bench
