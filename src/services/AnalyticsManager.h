#pragma once

#include <optional>
#include <string_view>

#include "core/Singleton.h"
#include "data/AdLocation.h"
#include "data/ItemID.h"
#include "services/RemoteConfig.h"
#include "services/providers/Analytics.h"
#include "services/providers/Attribution.h"

struct CounterReport;

/// Reports the game's events. Their names and parameters are a protocol with the outside services: change none.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // These two drop what they are given until analytics has started.
    void LogEvent(std::string_view name, const Analytics::Parameters& parameters = {});
    /// `location` is not sent.
    void UserProperty(std::string_view name, std::string_view value, AdLocation location = AdLocation::None);
    void LogEventAttribution(std::string_view name);

    // One operation for each event, named after it.
    void rewarded_video_show(AdLocation placement);
    void Interstitial_show(std::string_view placement);
    void iapPurchased(ItemID pack);
    /// Nothing is sent for the placement `None`.
    void earn_virtual_currency(ItemID item, int value, AdLocation placement);
    void spend_virtual_currency(ItemID item, int value, AdLocation placement);
    void level_start(int level);
    void level_win(int level, int seconds);
    void level_lose(int level, int seconds);
    void tutorial_begin() { Report("tutorial_begin"); }
    void tutorial_complete() { Report("tutorial_complete"); }
    void day_3_login() { ReportToBoth("day_3_login"); }
    void rv_reach_6_show() { ReportToBoth("rv_reach_6_show"); }
    void inter_reach_8_show() { ReportToBoth("inter_reach_8_show"); }

    RemoteConfig& remote();

    Ref<Analytics> analytics;
    Ref<Attribution> attribution;
    Ref<RemoteValues> remoteValues;

    bool analyticsInitialized = false;
    Analytics::DependencyStatus dependencyStatus = Analytics::DependencyStatus::UnavailableOther;

protected:
    void OnBegin() override;

private:
    void OnDependenciesChecked(Analytics::DependencyStatus status);
    void InitializeAnalytics();
    void OnCounterReport(const CounterReport& report);

    void Report(std::string_view name, const Analytics::Parameters& parameters = {});
    void ReportToBoth(std::string_view name, const Analytics::Parameters& parameters = {});

    std::optional<RemoteConfig> remote_;
};
