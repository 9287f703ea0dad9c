#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/RemoteKeys.h"
#include "services/providers/RemoteValues.h"

/// The tuning values that are fetched once a run. Reach it through `AnalyticsManager::remote`.
class RemoteConfig : public engine::Object {
public:
    /// Nothing when the text is empty, or is not whole numbers between commas.
    using Waves = std::optional<std::vector<int>>;

    explicit RemoteConfig(Ref<RemoteValues> service);

    void FetchDataAsync();

    // Each answers `fallback` until a fetch has succeeded, and for a value that is not of its type.
    int GetIntValue(std::string_view key, int fallback) const;
    std::string GetStringValue(std::string_view key, std::string_view fallback) const;
    bool GetBooleanValue(std::string_view key, bool fallback) const;

    int GetInterFromLevel() const { return GetIntValue(KeyRemote::level_show_inter, ValueRemote::level_show_inter); }
    /// Seconds between interstitials.
    float GetTimeShowInter() const {
        return static_cast<float>(GetIntValue(KeyRemote::time_show_inter, ValueRemote::time_show_inter));
    }
    bool GetShowSkill() const { return GetBooleanValue(KeyRemote::show_skill, ValueRemote::show_skill); }
    bool GetShowBonusLevel() const {
        return GetBooleanValue(KeyRemote::show_bonus_level, ValueRemote::show_bonus_level);
    }
    bool GetCheckInternet() const { return GetBooleanValue(KeyRemote::check_internet, ValueRemote::check_internet); }
    /// The defend waves that are followed by an interstitial, from the defend level `LevelWaveShowInter` on.
    Waves GetWaveShowInter() const { return GetWaves(KeyRemote::wave_show_inter, ValueRemote::wave_show_inter); }
    int LevelWaveShowInter() const {
        return GetIntValue(KeyRemote::level_wave_show_inter, ValueRemote::level_wave_show_inter);
    }
    /// The defend waves that bring the plane's offer.
    Waves GetWaveShowMayBay() const { return GetWaves(KeyRemote::wave_show_maybay, ValueRemote::wave_show_maybay); }

    // These two cannot be switched on from outside.
    bool GetTestIAP() const { return false; }
    bool GetSkipADS() const { return false; }

    bool IsInit = false;     ///< The fetch has succeeded.
    bool FetchDone = false;  ///< The fetch has ended, one way or the other.
    const RemoteValues::Defaults defaults;

private:
    void FetchComplete(const RemoteValues::FetchResult& result);
    Waves GetWaves(std::string_view key, std::string_view fallback) const;

    Ref<RemoteValues> service_;
};
