/*
 * Loads a script up front as numbered command lines, then takes a single line apart word by word.
 * The Words functions consume a line from the left, and a Failure thrown on the way carries what
 * was wanted and what stood there instead.
 */
#include "Script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace playtest {

Script Script::Read(const std::string& path) {
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file || std::filesystem::is_directory(path)) throw std::runtime_error(path + ": cannot be read");
    }
    Script script{.name = path};
    std::string text;
    for (int number = 1; std::getline(path == "-" ? std::cin : file, text); ++number) {
        const std::string_view command = engine::Trimmed(text);
        // Skipped lines still count, so the number matches the line in the file.
        if (!command.empty() && !command.starts_with('#')) script.lines.push_back({number, std::string(command)});
    }
    return script;
}

std::string_view Words::Next(std::string_view what) {
    if (empty()) throw Failure(what, "the end of the line");
    const auto [word, rest] = engine::SplitOnce(rest_, ' ');
    rest_ = engine::Trimmed(rest);
    return word;
}

double Words::Seconds() {
    constexpr double ThousandYears = 3.2e10;
    const std::string_view word = Next("a number of seconds");
    const auto seconds = ToNumber<double>(word);
    // Negated so that NaN, which compares false with everything, fails too.
    if (!(std::abs(seconds) < ThousandYears)) throw Failure("a number of seconds", word);
    return seconds;
}

void Words::End() const {
    if (!empty()) throw Failure("the end of the line", rest_);
}

}  // namespace playtest
