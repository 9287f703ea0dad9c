#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/ScheduleTask.h"

/// The countdowns that outlast a run, defined in `data/schedules.json`. Tasks stay where they are until the next
/// `Load`.
class TimeSchedule : public Singleton<TimeSchedule> {
public:
    static constexpr std::string_view TimeSchedulePath = "TimeSchedulePath";

    /// Reads the definitions and the tasks, and follows the application's pauses from then on.
    void Init();
    void Load();
    void Save() const;

    // Null for an identifier without a definition.
    ScheduleTask* GetScheduleTask(ScheduleID id);
    const ScheduleData* GetScheduleData(ScheduleID id) const;

    /// "45s", "5m 3s", "01:05:09" or "2 days 3 hours".
    static std::string GetStringTime(double seconds);
    /// "00:00:45" or "2 days 3 hours".
    static std::string GetStringTime1(double seconds);

    std::vector<ScheduleData> scheduleDatas;
    std::vector<ScheduleTask> scheduleTasks;
    /// The game has resumed, and any time may have passed.
    Event<> OnResetStartTime;

private:
    void OnAppPaused(bool isPaused);

    std::vector<ScheduleTask*> onlyOnlineTasks;
    bool paused_ = false;
};
