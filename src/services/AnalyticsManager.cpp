/*
 * Turns game events into calls to two services: analytics, which takes a name with parameters, and
 * attribution, which gets the name alone. OnBegin subscribes and asks for a dependency check,
 * whose result either starts analytics or leaves its gate, `analyticsInitialized`, closed. The
 * event methods go through Report or ReportToBoth, and counter changes from the profile arrive
 * through OnCounterReport.
 */
#include "services/AnalyticsManager.h"

#include "data/User.h"
#include "engine/Engine.h"

namespace {

Analytics::Parameter PlayingLevel() {
    return {"level", User::Instance()[ItemID::PlayingLevel]};
}

Analytics::Parameters Currency(ItemID item, int value, AdLocation placement) {
    return {{"item_id", EnumUtil::Name(item)}, {"value", value}, {"placement", EnumUtil::Name(placement)}};
}

}  // namespace

void AnalyticsManager::OnBegin() {
    User::OnCounterReport.AddListener(this, &AnalyticsManager::OnCounterReport);
    // Subscribed before the check, so that a result delivered within the call still finds its
    // listener.
    analytics->OnDependenciesChecked.AddListener(this, &AnalyticsManager::OnDependenciesChecked);
    analytics->CheckAndFixDependencies();
}

void AnalyticsManager::OnDependenciesChecked(Analytics::DependencyStatus status) {
    dependencyStatus = status;
    if (status == Analytics::DependencyStatus::Available) return InitializeAnalytics();
    Log::Error("Analytics cannot start: its dependencies have the status {}", static_cast<int>(status));
}

void AnalyticsManager::InitializeAnalytics() {
    Log::Info("___________ Starting analytics ___________");
    analytics->SetCollectionEnabled(true);
    analytics->SetUserProperty(analytics->signUpMethodProperty(), "Google");
    analytics->SetUserID(Engine::Get().platform().DeviceID());
    analytics->SetSessionTimeout(std::chrono::minutes(30));
    // The gate opens before the login event, which LogEvent would otherwise drop. The calls above
    // go straight to the service because the gate is still closed for them.
    analyticsInitialized = true;
    LogEvent(analytics->loginEvent());
    remote().FetchDataAsync();
}

// Built on the first call, which may come from AdsManager before analytics has started, so
// `remoteValues` must be set by then. Later calls return the same object.
RemoteConfig& AnalyticsManager::remote() {
    return remote_ ? *remote_ : remote_.emplace(remoteValues);
}

void AnalyticsManager::OnCounterReport(const CounterReport& report) {
    using enum CounterReport::GoldFlow;
    // A gain with the placement None sends no event, but the user property below is still passed
    // on.
    if (report.flow == Earned) earn_virtual_currency(ItemID::Gold, report.value, report.location);
    if (report.flow == Spent) spend_virtual_currency(ItemID::Gold, report.value, report.location);
    UserProperty(report.property, std::to_string(report.value), report.location);
}

void AnalyticsManager::LogEvent(std::string_view name, const Analytics::Parameters& parameters) {
    if (analyticsInitialized) analytics->LogEvent(name, parameters);
}

void AnalyticsManager::UserProperty(std::string_view name, std::string_view value, AdLocation /*location*/) {
    if (analyticsInitialized) analytics->SetUserProperty(name, value);
}

// Not held back by `analyticsInitialized`: attribution events go out even if analytics never
// starts.
void AnalyticsManager::LogEventAttribution(std::string_view name) {
    attribution->SendEvent(name, {});
}

void AnalyticsManager::Report(std::string_view name, const Analytics::Parameters& parameters) {
    Log::Info("___________ {} ___________", name);
    LogEvent(name, parameters);
}

void AnalyticsManager::ReportToBoth(std::string_view name, const Analytics::Parameters& parameters) {
    Report(name, parameters);
    LogEventAttribution(name);
}

void AnalyticsManager::rewarded_video_show(AdLocation placement) {
    ReportToBoth("rewarded_video_show", {PlayingLevel(), {"placement", EnumUtil::Name(placement)}});
}

void AnalyticsManager::Interstitial_show(std::string_view placement) {
    ReportToBoth("Interstitial_show", {PlayingLevel(), {"placement", placement}});
}

void AnalyticsManager::iapPurchased(ItemID pack) {
    Report("iapPurchased", {{"item_id", EnumUtil::Name(pack)}, PlayingLevel()});
    // Attribution gets the purchase under a name of its own, so ReportToBoth does not fit here.
    LogEventAttribution("in_app_purchase");
}

void AnalyticsManager::earn_virtual_currency(ItemID item, int value, AdLocation placement) {
    if (placement != AdLocation::None) Report("earn_virtual_currency", Currency(item, value, placement));
}

void AnalyticsManager::spend_virtual_currency(ItemID item, int value, AdLocation placement) {
    Report("spend_virtual_currency", Currency(item, value, placement));
}

void AnalyticsManager::level_start(int level) {
    Report("level_start", {{"level", level}});
}

void AnalyticsManager::level_win(int level, int seconds) {
    ReportToBoth("level_win", {{"level", level}, {"time", seconds}});
}

void AnalyticsManager::level_lose(int level, int seconds) {
    Report("level_lose", {{"level", level}, {"time", seconds}});
}
