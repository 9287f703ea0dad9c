/*
 * Keeps a countdown as a start time and a few flags, and works out the elapsed and remaining time
 * from the clock at each query, so nothing has to tick. The definition is looked up in
 * `TimeSchedule` each time, which must therefore exist and have its definitions before a task is
 * made from an identifier or queried.
 */
#include "data/ScheduleTask.h"

#include "data/TimeSchedule.h"
#include "engine/Engine.h"

using engine::LocalTime, engine::Ticks;
using std::chrono::days, std::chrono::local_days, std::chrono::year;
using Seconds = std::chrono::duration<double>;

namespace {

// The range of dates in the save file.
constexpr LocalTime Dawn = local_days(year(1) / 1 / 1);
constexpr LocalTime Dusk = local_days(year(9999) / 12 / 31);

LocalTime Now() {
    return Engine::Get().platform().Now();
}

}  // namespace

ScheduleTask::ScheduleTask(ScheduleID schedule) : id(schedule) {
    Init();
    // After `Init`, which clears the flag.
    forceFinish = data().forceFinishFirstTime;
}

void ScheduleTask::Repair() {
    startTime = std::clamp<std::int64_t>(startTime, 0, (Dusk - Dawn).count());
    onlineSeconds = onlineSeconds > 0 ? std::min(onlineSeconds, data().totalPeriodSeconds) : 0;  // NaN too.
}

void ScheduleTask::Init() {
    SetStartTime(Now());
    usedPeriodCount = 0;
    forceFinish = false;
    onlineSeconds = 0;
    started = data().autoStart;
}

void ScheduleTask::Start() {
    Init();
    started = true;
    TimeSchedule::Instance()->Save();
}

void ScheduleTask::Reset() {
    Init();
    TimeSchedule::Instance()->Save();
}

void ScheduleTask::SetStartTime(LocalTime time) {
    startTime = (time - Dawn).count();
}

void ScheduleTask::ResumeFromOnlineTime() {
    // With 90 online seconds at 12:00:00 the start becomes 11:58:30, so `runSeconds` gives 90
    // again.
    SetStartTime(Now() - std::chrono::round<Ticks>(Seconds(onlineSeconds)));
}

double ScheduleTask::runSeconds() const {
    // A clock set back to before the start gives 0, not a negative time.
    return started ? std::clamp(Seconds(Now() - start()).count(), 0.0, data().totalPeriodSeconds) : 0;
}

double ScheduleTask::remainSeconds() const {
    if (forceFinish) return 0;
    if (!started || !data().isFinishWhenNewDay) return data().totalPeriodSeconds - runSeconds();

    // By whole dates: a clock set back across the new year must not make a new day.
    const LocalTime now = Now();
    const local_days today = std::chrono::floor<days>(now);
    // A start at 23:50 is over at 00:10, while at 18:00 on the same day 21600 seconds remain.
    if (std::chrono::floor<days>(start()) < today) return 0;
    return Seconds(today + days(1) - now).count();
}

const ScheduleData& ScheduleTask::data() const {
    const TimeSchedule* schedules = TimeSchedule::Instance();
    const ScheduleData* definition = schedules ? schedules->GetScheduleData(id) : nullptr;
    if (!definition) Log::Fatal("a schedule task needs a definition");
    return *definition;
}

LocalTime ScheduleTask::start() const {
    return Dawn + Ticks(startTime);
}
