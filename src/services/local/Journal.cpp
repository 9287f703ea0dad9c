/*
 * Appends time-stamped JSON lines to a file, moving a full file aside first.
 */
#include "services/local/Journal.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/storage/File.h"
#include "services/local/StandIn.h"

namespace fs = std::filesystem;

void Journal::Append(const nlohmann::ordered_json& entry) {
    nlohmann::ordered_json stamped{{"time", StandIn::Timestamp()}};
    // Starting from the time keeps it the first member of the line.
    stamped.update(entry);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string line = stamped.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';

    const fs::path path = Engine::Get().dataFolder() / fileName_;
    std::error_code absent;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, absent);
    if (absent) {
        fs::create_directories(path.parent_path(), error);
    } else if (size + line.size() > MaxBytes) {
        // Checked before writing, so the new line opens a fresh file and the limit holds for the
        // old one.
        fs::rename(path, fs::path(path) += ".old", error);
    }
    const engine::File::Error failure =
        error ? fmt::format("{}: {}", path.string(), error.message()) : engine::File::Append(path, line);
    // `failed_` is set by the first failure and never cleared, so later ones stay silent.
    if (failure && !std::exchange(failed_, true)) Log::Error("Cannot write to the journal: {}", *failure);
}
