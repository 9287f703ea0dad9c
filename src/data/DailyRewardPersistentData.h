#pragma once

/// The saved progress through the seven daily rewards.
struct DailyRewardPersistentData {
    bool operator==(const DailyRewardPersistentData&) const = default;

    int OpenPopupDay = 0;           ///< Only stored.
    bool ClaimFirstReward = false;  ///< Only stored.
    int Day = 0;                    ///< The days claimed, and so the index of the next one.
};
