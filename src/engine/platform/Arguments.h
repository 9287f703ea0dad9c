#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// A command line that makes no sense; the program answers with its usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Hands out a program's arguments one by one. Whatever is missing or malformed throws `UsageError`.
class Arguments {
public:
    Arguments(int argc, char** argv) : rest_(std::span(argv, argc).subspan(argc > 0 ? 1 : 0)) {}

    std::optional<std::string_view> Next();
    /// The value of the flag that `Next` has just given.
    std::string_view Value();
    /// Such a value of the form 540x960.
    glm::ivec2 Size();

private:
    std::span<char*> rest_;
    std::string_view last_;
};

}  // namespace engine
