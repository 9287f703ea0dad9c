#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "core/util/EnumUtil.h"
#include "engine/base/Parse.h"

namespace playtest {

/// Ends the script at the line that is running.
class Failure : public std::runtime_error {
public:
    Failure(std::string_view expected, std::string_view found)
        : std::runtime_error(fmt::format("expected {}, found {}", expected, found.empty() ? "nothing" : found)) {}
};

/// The commands of a script, without its comments and blank lines.
struct Script {
    struct Line {
        int number;
        std::string text;
    };

    /// "-" is standard input. Throws `std::runtime_error`.
    static Script Read(const std::string& path);

    std::string name;
    std::vector<Line> lines;
};

/// Takes a line apart from the left. `what` describes, for the failure, the word that is wanted.
class Words {
public:
    explicit Words(std::string_view line) : rest_(engine::Trimmed(line)) {}

    bool empty() const { return rest_.empty(); }
    std::string_view Next(std::string_view what);
    /// May be empty.
    std::string_view Rest() { return std::exchange(rest_, {}); }
    double Seconds();
    /// Fails when anything is left.
    void End() const;

private:
    std::string_view rest_;
};

template <class Number>
Number ToNumber(std::string_view text) {
    const std::optional<Number> number = engine::ParseNumber<Number>(text);
    if (!number) throw Failure("a number", text);
    return *number;
}

template <NamedEnum T>
T ToEnum(std::string_view text, std::string_view what) {
    const std::optional<T> value = EnumUtil::Parse<T>(text);
    if (!value) throw Failure(what, text);
    return *value;
}

}  // namespace playtest
