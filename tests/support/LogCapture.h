#pragma once

#include <string>

#include "engine/base/Log.h"

/// Collects the log, one message a line, for as long as it lives.
struct LogCapture {
    LogCapture() {
        engine::Log::Redirect([this](engine::Log::Level level, std::string_view message) {
            (level == engine::Log::Level::Error ? errors : infos).append(message).push_back('\n');
        });
    }
    ~LogCapture() { engine::Log::Redirect({}); }

    std::string infos;
    std::string errors;
};
