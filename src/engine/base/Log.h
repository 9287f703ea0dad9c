#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

/// The platform log: standard error, one line a message. Safe to call from any thread.
class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }
    /// For broken rules of the code itself, never for bad input: logs and aborts.
    [[noreturn]] static void Fatal(std::string_view message);

    /// Sends the messages to `sink` instead; an empty one restores standard error.
    static void Redirect(Sink sink);

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
