/*
 * Takes options out of a list of words until just the operands remain, and turns the outcome of a
 * tool into an exit status: 0 for success, 2 for misuse, 1 for other errors. Words that begin with
 * two dashes and were not taken are refused by Operands.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace art {

int CommandLine::Run(int argc, char** argv, std::string_view usage, const std::function<void(CommandLine&)>& tool) {
    CommandLine line;
    line.words_.assign(argv + 1, argv + argc);
    try {
        if (line.TakeFlag("--help")) {
            fmt::print("{}", usage);
        } else {
            tool(line);
        }
        return 0;
    } catch (const Misuse& error) {
        fmt::print(stderr, "{}\n\n{}", error.what(), usage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

bool CommandLine::TakeFlag(std::string_view option) {
    return std::erase(words_, option) > 0;
}

// Takes the first occurrence; a repeated one stays behind for Operands to refuse.
std::optional<std::string> CommandLine::TakeValue(std::string_view option) {
    const auto found = std::ranges::find(words_, option);
    if (found == words_.end()) return std::nullopt;
    if (found + 1 == words_.end()) throw Misuse(fmt::format("{} needs a value", option));
    std::string value = found[1];
    words_.erase(found, found + 2);
    return value;
}

int CommandLine::TakeCount(std::string_view option, int fallback) {
    const std::optional<std::string> text = TakeValue(option);
    if (!text) return fallback;
    int count = 0;
    const char* end = text->data() + text->size();
    // `12x` stops short of the end, and a number too large for int leaves count at 0, so both are
    // refused.
    if (std::from_chars(text->data(), end, count).ptr != end || count < 1) {
        throw Misuse(fmt::format("{} needs a whole number above zero", option));
    }
    return count;
}

const std::vector<std::string>& CommandLine::Operands() const {
    for (const std::string& word : words_) {
        if (word.starts_with("--")) throw Misuse(fmt::format("{} is not an option here", word));
    }
    return words_;
}

}  // namespace art
