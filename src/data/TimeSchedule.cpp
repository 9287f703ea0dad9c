/*
 * Loads the definitions of the countdowns and the saved tasks, matches the two, and makes
 * online-only tasks stand still while the game is away. Definitions are read first, because a task
 * finds its own by identifier. A pause stores how long those tasks have run, and a resume or a
 * load moves their start to fit, so the time away does not count.
 */
#include "data/TimeSchedule.h"

#include "core/AppFocusManager.h"
#include "data/DataPersistent.h"
#include "data/Records.h"
#include "engine/Resources.h"

namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

}  // namespace

void TimeSchedule::Init() {
    const Json file = Resources::LoadData("schedules");
    file.AllowOnly({"scheduleDatas"});
    scheduleDatas = Records::ReadList(file, "scheduleDatas", ScheduleData::Load);
    Load();
    AppFocusManager::AppPaused.AddListener(this, &TimeSchedule::OnAppPaused);
}

void TimeSchedule::Load() {
    using Tasks = std::vector<ScheduleTask>;
    scheduleTasks = DataPersistent::ReadDataExist<Tasks>(TimeSchedulePath).value_or(Tasks());
    // Before the loop, since `data()` is fatal for a task without a definition, and since a later
    // change to the list could move the tasks that `onlyOnlineTasks` points to.
    Records::MatchToTable(scheduleTasks, &ScheduleTask::id, scheduleDatas, &ScheduleData::id);
    onlyOnlineTasks.clear();
    for (ScheduleTask& task : scheduleTasks) {
        task.Repair();
        if (!task.data().onlyOnline) continue;
        onlyOnlineTasks.push_back(&task);
        task.ResumeFromOnlineTime();
    }
    Save();
}

void TimeSchedule::Save() const {
    DataPersistent::SaveData(TimeSchedulePath, scheduleTasks);
}

ScheduleTask* TimeSchedule::GetScheduleTask(ScheduleID id) {
    return Records::Find(scheduleTasks, &ScheduleTask::id, id);
}

const ScheduleData* TimeSchedule::GetScheduleData(ScheduleID id) const {
    return Records::Find(scheduleDatas, &ScheduleData::id, id);
}

std::string TimeSchedule::GetStringTime(double seconds) {
    // Fractions are cut off, so 59.9 shows as "59s".
    const auto whole = static_cast<std::int64_t>(seconds);
    if (whole < Minute) return fmt::format("{}s", whole);
    if (whole < Hour) return fmt::format("{}m {}s", whole / Minute, whole % Minute);
    return GetStringTime1(seconds);
}

std::string TimeSchedule::GetStringTime1(double seconds) {
    const auto whole = static_cast<std::int64_t>(seconds);
    // 3909 seconds are 1 hour, 5 minutes and 9 seconds: "01:05:09".
    if (whole < Day) return fmt::format("{:02}:{:02}:{:02}", whole / Hour, whole % Hour / Minute, whole % Minute);
    // 183600 seconds give "2 days 3 hours"; minutes are dropped.
    return fmt::format("{} days {} hours", whole / Day, whole % Day / Hour);
}

// Focus and pause each send a notice, so either kind may come twice, and a run may begin with a resume. Only a change
// may move the online time: a second resume would wind it back, and a second pause would count the time in between.
void TimeSchedule::OnAppPaused(bool isPaused) {
    if (std::exchange(paused_, isPaused) != isPaused) {
        for (ScheduleTask* task : onlyOnlineTasks) {
            if (isPaused) {
                task->onlineSeconds = task->runSeconds();
            } else {
                task->ResumeFromOnlineTime();
            }
        }
    }
    Save();
    // Comes after the starts have moved, so that listeners read the corrected times.
    if (!isPaused) OnResetStartTime.Invoke();
}
