/*
 * Appends each analytics call to the journal as one JSON object, and keeps event names in memory
 * as well, so that the calls of this launch can be read back. Only the dependency check answers,
 * through an event raised after the call has returned.
 */
#include "services/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "services/local/StandIn.h"

void LocalAnalytics::CheckAndFixDependencies() {
    StandIn::AnswerLater(*this, [this] {
        using enum DependencyStatus;
        OnDependenciesChecked.Invoke(StandIn::answers().analyticsAvailable ? Available : UnavailableOther);
    });
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    journal_.Append({{"collection", enabled}});
}

void LocalAnalytics::SetUserID(std::string_view id) {
    journal_.Append({{"user", id}});
}

void LocalAnalytics::SetSessionTimeout(std::chrono::minutes timeout) {
    journal_.Append({{"sessionTimeoutMinutes", timeout.count()}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    journal_.Append({{"property", name}, {"value", value}});
}

void LocalAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
    auto values = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters) {
        // The visitor stores whichever type the variant holds, so numbers stay numbers in the
        // journal. A name given twice keeps its last value.
        std::visit([&](auto value) { values[std::string(parameter.name)] = value; }, parameter.value);
    }
    journal_.Append({{"event", name}, {"parameters", values}});
    eventNames_.emplace_back(name);
}
