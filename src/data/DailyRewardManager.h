#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/DailyRewardPersistentData.h"
#include "data/ItemValue.h"
#include "data/ScheduleTask.h"

/// The numbers are those of the designer data.
enum class DailyRewardState { NotAchieve, CountDown, Achieved, Claimed };

/// One day of the seven, from `data/daily.json`.
struct DailyRewardData {
    /// Where the player stands with this day now.
    DailyRewardState state() const;

    int day = 0;                        ///< From 0.
    std::vector<ItemValue> itemValues;  ///< All are shown; a claim pays the first.
};

/// The seven daily rewards: one a day, each claimable once the daily timer has run out. Every change is saved at once.
class DailyRewardManager : public Singleton<DailyRewardManager> {
public:
    static constexpr std::string_view DailyRewardPersistentDataPath = "DailyRewardPersistentDataPath";
    static constexpr int LastDay = DailyRewardPersistentData::LastDay;

    /// The reward table of `data/daily.json`, each day numbered. Throws `AssetError`.
    static std::vector<DailyRewardData> ReadTable();

    /// Reads the reward table, binds the timer and reads the record, or starts and saves a new one.
    void Init();
    void Save() const;
    /// Deletes the file; the record in memory stays.
    void Clear() const;

    /// The days claimed: the index of the next one.
    int Day() const { return dailyRewardPersistentData.Day; }
    void SetDay(int day);
    int OpenPopupDay() const { return dailyRewardPersistentData.OpenPopupDay; }
    void SetOpenPopupDay(int day);

    /// One more day claimed, never past the last, and the timer started for the next.
    void ClaimReward();
    /// A copy of the first seven days.
    std::vector<DailyRewardData> GetRewardDatas() const;

    /// True too when the timer has never run.
    bool IsFinished() const;
    std::string GetRemainTime() const;
    bool HasAchievedReward() const;
    /// Makes the timer finished at once, until it is started again.
    void UnlockNewDay();

    DailyRewardPersistentData dailyRewardPersistentData;
    std::vector<DailyRewardData> datas;
    Event<> OnClaimReward;

private:
    /// Null before `Init`, or when the schedules define no daily timer.
    ScheduleTask* scheduleTask() const;

    bool loaded_ = false;
};
