/*
 * Takes over the engine's log for as long as the object lives: each message goes to standard error
 * and then into a list behind one mutex, which the readers copy or count under the same lock.
 */
#include "MessageLog.h"

#include <algorithm>

#include <fmt/core.h>

MessageLog::MessageLog() {
    engine::Log::Redirect([this](engine::Log::Level level, std::string_view text) { Add(level, text); });
}

MessageLog::~MessageLog() {
    engine::Log::Redirect({});
}

std::vector<MessageLog::Line> MessageLog::lines() const {
    const std::scoped_lock lock(mutex_);
    return lines_;
}

int MessageLog::errors() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::ranges::count(lines_, engine::Log::Level::Error, &Line::level));
}

void MessageLog::Clear() {
    const std::scoped_lock lock(mutex_);
    lines_.clear();
}

void MessageLog::Add(engine::Log::Level level, std::string_view text) {
    fmt::print(stderr, "{}\n", text);
    // Taken after the printing, so that readers don't wait on standard error.
    const std::scoped_lock lock(mutex_);
    lines_.push_back({level, std::string(text)});
}
