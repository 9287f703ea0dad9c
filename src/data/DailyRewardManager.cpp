/*
 * Tracks progress through the daily rewards with two pieces of state: the saved count of claimed
 * days and the timer of the daily schedule. The state of a day is worked out on demand from its
 * index and that count, and the timer matters just for the next day. A claim raises the count,
 * saves it, restarts the timer and then tells the listeners. Until Init has run, changes stay in
 * memory.
 */
#include "data/DailyRewardManager.h"

#include "data/DataPersistent.h"
#include "data/Records.h"
#include "data/TimeSchedule.h"
#include "engine/Resources.h"

namespace {

ItemValue ReadItemValue(const Json& entry) {
    entry.AllowOnly({"item", "value"});
    const ItemValue reward{EnumUtil::Read<ItemID>(entry["item"]), entry["value"].As<int>()};
    if (reward.value <= 0) entry["value"].Fail("must be above 0");
    return reward;
}

DailyRewardData ReadDay(const Json& entry) {
    entry.AllowOnly({"itemValues"});
    DailyRewardData data{.itemValues = Records::ReadList(entry, "itemValues", ReadItemValue)};
    if (data.itemValues.empty()) entry.Fail("needs a reward");
    return data;
}

}  // namespace

// With 3 days claimed, days 0 to 2 are Claimed, day 3 depends on the timer and later days are
// NotAchieve.
DailyRewardState DailyRewardData::state() const {
    const DailyRewardManager& manager = *DailyRewardManager::Instance();
    const int claimed = manager.Day();
    if (day < claimed) return DailyRewardState::Claimed;
    if (day > claimed) return DailyRewardState::NotAchieve;
    return manager.IsFinished() ? DailyRewardState::Achieved : DailyRewardState::CountDown;
}

std::vector<DailyRewardData> DailyRewardManager::ReadTable() {
    const Json file = Resources::LoadData("daily");
    file.AllowOnly({"days"});
    std::vector<DailyRewardData> days = Records::ReadList(file, "days", ReadDay);
    // The file gives no day numbers; the position in the list is the index that is compared with
    // Day().
    for (std::size_t i = 0; i < days.size(); ++i) days[i].day = static_cast<int>(i);
    // A longer table is accepted, and GetRewardDatas cuts it to the first seven.
    if (days.size() < LastDay) file.Fail(fmt::format("needs {} days", LastDay));
    return days;
}

void DailyRewardManager::Init() {
    datas = ReadTable();

    std::optional<DailyRewardPersistentData> saved =
        DataPersistent::ReadDataExist<DailyRewardPersistentData>(DailyRewardPersistentDataPath);
    // Has to come before the Save below, which would otherwise write nothing.
    loaded_ = true;
    if (saved) {
        dailyRewardPersistentData = *saved;
        dailyRewardPersistentData.Repair();
    } else {
        dailyRewardPersistentData = {};
        Save();
    }
}

void DailyRewardManager::Save() const {
    if (loaded_) DataPersistent::SaveData(DailyRewardPersistentDataPath, dailyRewardPersistentData);
}

void DailyRewardManager::Clear() const {
    DataPersistent::ClearData(DailyRewardPersistentDataPath);
}

void DailyRewardManager::SetDay(int day) {
    dailyRewardPersistentData.Day = day;
    // Holds the count within 0 to 7, so a claim after the seventh leaves it at 7.
    dailyRewardPersistentData.Repair();
    Save();
}

void DailyRewardManager::SetOpenPopupDay(int day) {
    dailyRewardPersistentData.OpenPopupDay = day;
    Save();
}

// Moves the count and the timer; the items themselves are not paid here.
void DailyRewardManager::ClaimReward() {
    SetDay(Day() + 1);
    if (ScheduleTask* task = scheduleTask()) task->Start();
    // Invoked last, so that listeners see the new day and the restarted timer.
    OnClaimReward.Invoke();
}

std::vector<DailyRewardData> DailyRewardManager::GetRewardDatas() const {
    // The smaller length is taken, so the empty table before Init gives an empty list.
    return {datas.begin(), datas.begin() + std::min<std::ptrdiff_t>(std::ssize(datas), LastDay)};
}

bool DailyRewardManager::IsFinished() const {
    const ScheduleTask* task = scheduleTask();
    // A missing task counts as finished, so the next day can be claimed without a timer.
    return !task || task->IsFinished();
}

std::string DailyRewardManager::GetRemainTime() const {
    const ScheduleTask* task = scheduleTask();
    return TimeSchedule::GetStringTime(task ? task->remainSeconds() : 0);
}

bool DailyRewardManager::HasAchievedReward() const {
    return std::ranges::any_of(datas,
                               [](const DailyRewardData& data) { return data.state() == DailyRewardState::Achieved; });
}

void DailyRewardManager::UnlockNewDay() {
    if (ScheduleTask* task = scheduleTask()) task->forceFinish = true;
}

ScheduleTask* DailyRewardManager::scheduleTask() const {
    TimeSchedule* schedules = TimeSchedule::Instance();
    return schedules ? schedules->GetScheduleTask(ScheduleID::DailyReward) : nullptr;
}
