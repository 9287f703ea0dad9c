/*
 * Declares an analytics provider that turns its setters and events into journal entries and keeps
 * the event names beside them for reading back.
 */
#pragma once

#include <string>
#include <vector>

#include "services/local/Journal.h"
#include "services/providers/Analytics.h"

/// Writes to `analytics.jsonl` in the data folder. Nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    std::string_view loginEvent() const override { return "login"; }
    std::string_view signUpMethodProperty() const override { return "sign_up_method"; }

    void CheckAndFixDependencies() override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUserID(std::string_view id) override;
    void SetSessionTimeout(std::chrono::minutes timeout) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const Parameters& parameters) override;

    /// Of this launch, in order.
    const std::vector<std::string>& eventNames() const { return eventNames_; }

private:
    Journal journal_{"analytics.jsonl"};
    // Owned copies, because LogEvent gets only a view of the name. It grows by one for each event,
    // repeats included.
    std::vector<std::string> eventNames_;
};
