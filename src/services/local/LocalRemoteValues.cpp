/*
 * Serves settings as text from two tables: Fetch fills `fetched_`, and Activate copies it over
 * `active_`, which lookups read. The order is SetDefaults, Fetch, then Activate once OnFetched has
 * come. Until Activate, a fetch changes nothing that Value returns.
 */
#include "services/local/LocalRemoteValues.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/storage/File.h"
#include "services/local/StandIn.h"

namespace {

std::string AsText(const Json& value) {
    if (value.IsString()) return value.As<std::string>();
    if (value.IsBool()) return fmt::to_string(value.As<bool>());
    if (value.IsNumber()) return fmt::to_string(value.As<double>());
    value.Fail("expected a text, a number, true or false");
}

}  // namespace

void LocalRemoteValues::SetDefaults(const Defaults& defaults) {
    for (const auto& [key, value] : defaults) {
        // An existing key is left alone, so a default never replaces an activated value.
        active_.emplace(key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
}

void LocalRemoteValues::Fetch(std::chrono::seconds /*cacheExpiry*/) {
    StandIn::AnswerLater(*this, [this] {
        FetchResult result{.fetchTime = StandIn::Timestamp()};
        try {
            // Assigned only when Download returns, so a failure leaves the table of the last
            // successful fetch whole.
            fetched_ = Download();
        } catch (const std::runtime_error& error) {
            Log::Error("The remote values keep their defaults: {}", error.what());
            result = {FetchResult::Task::Faulted, FetchResult::Status::Failure, FetchResult::FailureReason::Error};
        }
        OnFetched.Invoke(result);
    });
}

LocalRemoteValues::Table LocalRemoteValues::Download() const {
    using engine::File;
    if (!StandIn::answers().online) throw std::runtime_error(std::string(StandIn::OfflineError));
    const std::filesystem::path path = Engine::Get().dataFolder() / "remote-config.json";
    const File::Contents file = File::Read(path);
    // The empty table replaces an earlier fetch, but activated values stay, as Activate only adds
    // and overwrites.
    if (file.status == File::Status::Absent) return {};
    if (file.status == File::Status::Unreadable) throw std::runtime_error(file.error);

    Table values;
    for (const auto& [key, value] : Json::Parse(file.bytes, path.string()).Members()) {
        // The value is kept all the same. The defaults supply the known keys, so without
        // SetDefaults before the first fetch each key would be reported.
        if (!active_.contains(key)) Log::Error("{}: nothing reads the key {}", path.string(), key);
        values[key] = AsText(value);
    }
    return values;
}

void LocalRemoteValues::Activate() {
    for (const auto& [key, value] : fetched_) active_[key] = value;
}

std::optional<std::string> LocalRemoteValues::Value(std::string_view key) const {
    // The first table with the key wins, so an override beats an activated value and needs no
    // fetch.
    for (const Table* table : {&std::as_const(StandIn::answers().remote), &active_}) {
        if (const auto found = table->find(key); found != table->end()) return found->second;
    }
    return std::nullopt;
}
