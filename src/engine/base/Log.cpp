/*
 * Formats each message and passes it to the redirected sink, or to standard error when there is
 * none. One mutex guards both the sink and the writing, so messages from several threads do not
 * mix.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <fmt/format.h>

namespace engine {
namespace {

std::mutex mutex;
Log::Sink redirection;

}  // namespace

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer text;
    fmt::vformat_to(fmt::appender(text), format, args);
    const std::scoped_lock lock(mutex);
    if (redirection) {
        // Runs with the mutex held, so a sink must not log or call `Redirect` itself.
        redirection(level, {text.data(), text.size()});
    } else {
        // The buffer has no terminating zero, hence the explicit length.
        std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "", static_cast<int>(text.size()),
                     text.data());
    }
}

void Log::Fatal(std::string_view message) {
    std::fprintf(stderr, "fatal: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

void Log::Redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    redirection = std::move(sink);
}

}  // namespace engine
