#pragma once

#include <cstdint>

#include "data/ScheduleData.h"
#include "engine/platform/Platform.h"

/// The saved state of a countdown. It runs by the device's local clock, and its definition comes from `TimeSchedule`.
struct ScheduleTask {
    ScheduleTask() = default;
    explicit ScheduleTask(ScheduleID schedule);

    /// After reading: brings the times into range.
    void Repair();

    /// Goes back to the beginning, and runs only if the definition starts by itself. Does not save.
    void Init();
    /// Runs from now, and saves.
    void Start();
    /// `Init`, and saves.
    void Reset();
    void SetStartTime(engine::LocalTime time);
    /// Moves the start so that the task has run for exactly `onlineSeconds`.
    void ResumeFromOnlineTime();

    /// Between 0 and the period.
    double runSeconds() const;
    double remainSeconds() const;
    /// Also true of a task that has not been started.
    bool IsFinished() const { return !started || remainSeconds() <= 0; }
    const ScheduleData& data() const;

    bool operator==(const ScheduleTask&) const = default;

    ScheduleID id = ScheduleID::None;
    std::int64_t startTime = 0;  ///< Local time, in ticks of 100 nanoseconds since the year 1 began.
    bool started = false;
    int usedPeriodCount = 0;   ///< Only stored.
    double onlineSeconds = 0;  ///< The running time at the last pause.
    bool forceFinish = false;  ///< No time is left, whatever the clock says. Not saved.

private:
    engine::LocalTime start() const;
};
