/*
 * Appends milestones and ad revenue to a journal, one JSON object per call, with their key and
 * value pairs nested inside.
 */
#include "services/local/LocalAttribution.h"

#include <nlohmann/json.hpp>

namespace {

// Keys stay in the order given. A key that comes twice keeps its first place and takes the last
// value.
nlohmann::ordered_json ToObject(const Attribution::Values& values) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[std::string(key)] = value;
    return object;
}

}  // namespace

void LocalAttribution::SendEvent(std::string_view name, const Values& values) {
    journal_.Append({{"event", name}, {"values", ToObject(values)}});
}

void LocalAttribution::LogAdRevenue(const AdRevenue& record) {
    journal_.Append({{"adRevenue", record.revenue},
                     {"currency", record.currency},
                     {"network", record.monetizationNetwork},
                     {"mediation", record.mediationNetwork},
                     {"values", ToObject(record.details)}});
}
