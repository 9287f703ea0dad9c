#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// A tool's arguments. Each option is taken out as it is asked for; what remains are the operands.
class CommandLine {
public:
    /// Makes `Run` print the usage after the message.
    struct Misuse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The whole of a `main`: answers `--help`, runs `tool`, prints what it throws and returns the exit status.
    static int Run(int argc, char** argv, std::string_view usage, const std::function<void(CommandLine&)>& tool);

    bool TakeFlag(std::string_view option);
    std::optional<std::string> TakeValue(std::string_view option);
    /// A whole number above zero.
    int TakeCount(std::string_view option, int fallback);
    /// To be called after all options were taken.
    const std::vector<std::string>& Operands() const;

private:
    std::vector<std::string> words_;
};

}  // namespace art
