#pragma once

#include <algorithm>

/// The saved progress through the seven daily rewards.
struct DailyRewardPersistentData {
    static constexpr int LastDay = 7;

    /// After reading: a file from elsewhere may hold any number of days.
    void Repair() { Day = std::clamp(Day, 0, LastDay); }

    bool operator==(const DailyRewardPersistentData&) const = default;

    int OpenPopupDay = 0;           ///< Only stored.
    bool ClaimFirstReward = false;  ///< Only stored.
    int Day = 0;                    ///< The days claimed, and so the index of the next one.
};
