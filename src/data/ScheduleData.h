#pragma once

#include <chrono>
#include <string>

#include "core/Prelude.h"
#include "core/util/EnumUtil.h"

/// The numbers are in the save file.
NAMED_ENUM(ScheduleID, None, DailyReward, AdsWatchToday, AdsWatchDelay, LeaderBoardRefresh, X2SpeedTimer, X2GoldTimer,
           X2DmgTimer)

/// The definition of a countdown.
struct ScheduleData {
    static ScheduleData Load(const Json& entry);

    /// Works out the lengths from `strPeriod`, in which anything but a number counts as 0.
    void Init();

    ScheduleID id = ScheduleID::None;
    std::string strPeriod;  ///< "days:hours:minutes:seconds"
    std::chrono::seconds totalPeriod{};
    int timeUpCount = 1;                ///< The number of equal steps in the period.
    bool forceFinishFirstTime = false;  ///< A new task has no time left until it is started or reset.
    bool autoStart = false;             ///< A task runs from when it is made or reset.
    bool isFinishWhenNewDay = false;    ///< It ends at midnight instead of after its period.
    bool onlyOnline = false;            ///< It stands still while the game is paused or closed.
    double totalPeriodSeconds = 0;
    double onePeriodSeconds = 0;
};
