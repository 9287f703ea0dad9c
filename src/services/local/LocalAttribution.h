#pragma once

#include "services/local/Journal.h"
#include "services/providers/Attribution.h"

/// Writes to `attribution.jsonl` in the data folder. Nothing leaves the machine.
class LocalAttribution : public Attribution {
public:
    void SendEvent(std::string_view name, const Values& values) override;
    void LogAdRevenue(const AdRevenue& record) override;

private:
    Journal journal_{"attribution.jsonl"};
};
