#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/Prelude.h"

/// The service that ties milestones and revenue to where a player came from. What it is passed is valid only during
/// the call.
class Attribution : public Component {
public:
    using Values = std::vector<std::pair<std::string_view, std::string_view>>;

    struct AdRevenue {
        std::string_view monetizationNetwork;
        int mediationNetwork = 0;
        double revenue = 0;
        std::string_view currency;
        Values details;
    };

    virtual void SendEvent(std::string_view name, const Values& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& record) = 0;
};
