/*
 * Fetches the remote values and answers typed questions about them. `FetchDataAsync` hands the
 * defaults to the service and starts the fetch, and `FetchComplete` puts the values into use and
 * raises the flags. The getters all read through `GetStringValue`, which leaves the service alone
 * until `IsInit` is set, so they can be called at any time.
 */
#include "services/RemoteConfig.h"

#include <ranges>

#include "engine/base/Parse.h"
#include "services/ServiceSettings.h"

// Pairs each key with its default by hand, so a new key needs a line here to have one in the
// service. The settings are read during construction, for the package identifier, and the table is
// constant from then on.
RemoteConfig::RemoteConfig(Ref<RemoteValues> service)
    : defaults{
          {KeyRemote::level_show_inter, ValueRemote::level_show_inter},
          {KeyRemote::android_version, ValueRemote::android_version},
          {KeyRemote::ios_version, ValueRemote::ios_version},
          {KeyRemote::android_version_description, ValueRemote::android_version_description},
          {KeyRemote::ios_version_description, ValueRemote::ios_version_description},
          {KeyRemote::android_force_update, ValueRemote::android_force_update},
          {KeyRemote::ios_force_update, ValueRemote::ios_force_update},
          {KeyRemote::time_show_inter, ValueRemote::time_show_inter},
          {KeyRemote::show_aoa_level, ValueRemote::show_aoa_level},
          {KeyRemote::app_id, ValueRemote::app_id},
          {KeyRemote::app_id_android, ServiceSettings::Instance().packageID},
          {KeyRemote::wait_aoa, ValueRemote::wait_aoa},
          {KeyRemote::show_skill, ValueRemote::show_skill},
          {KeyRemote::show_bonus_level, ValueRemote::show_bonus_level},
          {KeyRemote::check_internet, ValueRemote::check_internet},
          {KeyRemote::test_iap, ValueRemote::test_iap},
          {KeyRemote::skip_ads, ValueRemote::skip_ads},
          {KeyRemote::wave_show_inter, ValueRemote::wave_show_inter},
          {KeyRemote::level_wave_show_inter, ValueRemote::level_wave_show_inter},
          {KeyRemote::wave_show_maybay, ValueRemote::wave_show_maybay},
      },
      service_(service) {}

void RemoteConfig::FetchDataAsync() {
    service_->OnFetched.AddListener(this, &RemoteConfig::FetchComplete);
    // The defaults go in before the fetch starts, and the listener before both, so that a quick
    // answer is not missed.
    service_->SetDefaults(defaults);
    service_->Fetch(std::chrono::seconds(0));
}

void RemoteConfig::FetchComplete(const RemoteValues::FetchResult& result) {
    using Result = RemoteValues::FetchResult;
    // The task is only logged. What happens next depends on the status below.
    switch (result.task) {
        case Result::Task::Canceled: Log::Info("Fetch canceled."); break;
        case Result::Task::Faulted: Log::Info("Fetch encountered an error."); break;
        case Result::Task::Completed: Log::Info("Fetch completed successfully!"); break;
    }

    if (result.status == Result::Status::Success) {
        // Activation comes before `IsInit`, because the getters turn to the service as soon as
        // that flag is set.
        service_->Activate();
        IsInit = true;
        Log::Info("Remote data loaded and ready (last fetch time {0}).", result.fetchTime);
        Log::Info("___________ Remote values are in use ___________");
    } else if (result.status == Result::Status::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (result.reason == Result::FailureReason::Throttled) {
        Log::Info("Fetch throttled until {}", result.throttledEndTime);
    } else if (result.reason == Result::FailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
    // Set on every path, so whoever waits for the end of the fetch is released by a failure too.
    // `IsInit` tells whether there are values.
    FetchDone = true;
}

std::string RemoteConfig::GetStringValue(std::string_view key, std::string_view fallback) const {
    return (IsInit ? service_->Value(key) : std::nullopt).value_or(std::string(fallback));
}

int RemoteConfig::GetIntValue(std::string_view key, int fallback) const {
    // The empty text stands for a missing value, so that one and an unreadable one both end in
    // `fallback`.
    return static_cast<int>(engine::ParseNumber<std::int64_t>(GetStringValue(key, "")).value_or(fallback));
}

// Only these four spellings count, and in lower case: "True" or "yes" gives `fallback`.
bool RemoteConfig::GetBooleanValue(std::string_view key, bool fallback) const {
    const std::string text = GetStringValue(key, "");
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

// The fallback is a text as well and is parsed like a remote one: "2,4" and "2, 4" both give 2 and
// 4. One bad piece, as in "2,x", gives nothing at all, and not the fallback.
RemoteConfig::Waves RemoteConfig::GetWaves(std::string_view key, std::string_view fallback) const {
    const std::string text = GetStringValue(key, fallback);
    // Without this check an empty text would split into no pieces and come back as an empty list,
    // which differs from nothing.
    if (text.empty()) return std::nullopt;
    std::vector<int> waves;
    for (const auto piece : std::views::split(text, ',')) {
        const std::optional<int> wave = engine::ParseNumber<int>(engine::Trimmed({piece.begin(), piece.end()}));
        if (!wave) return std::nullopt;
        waves.push_back(*wave);
    }
    return waves;
}
