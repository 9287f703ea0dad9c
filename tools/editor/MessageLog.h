#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

/// Keeps what the log says for the editor's window, and passes it on to standard error, for as long as it lives.
/// There is one at a time. The log may be written from any thread.
class MessageLog {
public:
    struct Line {
        engine::Log::Level level = engine::Log::Level::Info;
        std::string text;
    };

    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    /// A copy, oldest first.
    std::vector<Line> lines() const;
    int errors() const;
    void Clear();

private:
    void Add(engine::Log::Level level, std::string_view text);

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};
