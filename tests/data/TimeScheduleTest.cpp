/*
 * Checks timed tasks by moving a fake clock: which ones run at first, how pauses and relaunches
 * affect them, when the daily reward ends, and how lengths of time are written and read. The
 * fixture launches the game for each of its tests; these then start tasks, advance or set the
 * platform's clock and send pause or resume notices. The last test needs no launch, as it calls
 * only static functions.
 */
#include "core/AppFocusManager.h"
#include "support/DataTest.h"

using namespace std::chrono;

namespace {

struct TimeScheduleTest : DataTest {
    TimeScheduleTest() { Launch(); }

    // Dereferences without a check, so the id must have a task; the first test asserts this for
    // every id but None.
    static ScheduleTask& Task(ScheduleID id) { return *schedules().GetScheduleTask(id); }
    static void Notify(bool paused) { AppFocusManager::AppPaused.Invoke(paused); }
};

TEST_F(TimeScheduleTest, OnlyTheDaysVideosRunFromTheFirstLaunch) {
    for (const ScheduleID id : EnumUtil::GetEnumValues<ScheduleID>()) {
        if (id == ScheduleID::None) continue;
        ASSERT_TRUE(schedules().GetScheduleTask(id)) << EnumUtil::Name(id);
        // Finished and no time remaining are separate questions: a task can count as finished and
        // still report seconds, so both are checked.
        EXPECT_EQ(Task(id).IsFinished(), id != ScheduleID::AdsWatchToday) << EnumUtil::Name(id);
        EXPECT_EQ(Task(id).remainSeconds() == 0, id == ScheduleID::DailyReward) << EnumUtil::Name(id);
    }
}

TEST_F(TimeScheduleTest, BoostsCountOnlyTheTimePlayed) {
    const auto boostRan = [] { return Task(ScheduleID::X2GoldTimer).runSeconds(); };
    int resumes = 0;
    schedules().OnResetStartTime.AddListener(&NewNode(), [&] { ++resumes; });
    Task(ScheduleID::X2GoldTimer).Start();
    Task(ScheduleID::AdsWatchDelay).Start();
    platform.Advance(10);
    Notify(false);
    EXPECT_EQ(boostRan(), 10) << "a resume without a pause winds nothing back";

    // The second pause must not replace the first as the moment from which time is left out, or an
    // hour would be counted as played.
    for (const bool paused : {true, true}) {
        Notify(paused);
        platform.Advance(3600);
    }
    Notify(false);
    platform.Advance(5);
    Notify(false);
    // 10 seconds before the pauses and 5 after them; the two hours between are left out. The
    // listener still hears all three resumes, even those without a pause.
    EXPECT_EQ(boostRan(), 15);
    EXPECT_EQ(resumes, 3);
    // This task follows the clock instead: 10 + 7200 + 5 = 7215 seconds have passed for it.
    EXPECT_TRUE(Task(ScheduleID::AdsWatchDelay).IsFinished());

    // The game ends while paused and no resume is sent, so the hour must be left out by the launch
    // itself.
    Notify(true);
    platform.Advance(3600);
    Relaunch();
    EXPECT_EQ(boostRan(), 15);
    platform.Advance(Task(ScheduleID::X2GoldTimer).remainSeconds());
    EXPECT_TRUE(Task(ScheduleID::X2GoldTimer).IsFinished());
}

TEST_F(TimeScheduleTest, TheDailyRewardEndsAtMidnight) {
    // An ordinary day, and the last of a year, whose midnight falls in the next year.
    for (const year_month_day date : {2026y / 3 / 2, 2026y / 12 / 31}) {
        platform.now = local_days(date) + 23h;
        Task(ScheduleID::DailyReward).Start();
        EXPECT_EQ(Task(ScheduleID::DailyReward).remainSeconds(), 3600);
        platform.Advance(3599);
        Relaunch();
        EXPECT_FALSE(Task(ScheduleID::DailyReward).IsFinished());
        // At 3599 seconds it is one second to midnight; the next one ends the task, even though it
        // was started only an hour before.
        platform.Advance(1);
        EXPECT_TRUE(Task(ScheduleID::DailyReward).IsFinished());
    }
}

TEST_F(TimeScheduleTest, SettingTheClockBackADayAcrossTheNewYearGivesNoNewDay) {
    platform.now = local_days(2027y / 1 / 1) + 10h;
    Task(ScheduleID::DailyReward).Start();
    // By day of the year alone, 365 would look later than 1, so the year must count as well.
    platform.now = local_days(2026y / 12 / 31) + 10h;
    EXPECT_FALSE(Task(ScheduleID::DailyReward).IsFinished());
    platform.now = local_days(2027y / 1 / 2);
    EXPECT_TRUE(Task(ScheduleID::DailyReward).IsFinished());
}

TEST(TimeSchedule, WritesAndReadsLengthsOfTime) {
    // Fractions are cut off, so 59.9 gives 59. From a day upwards both forms are the same: 90,000
    // s are 86,400 + 3600.
    const std::tuple<double, const char*, const char*> cases[] = {{59.9, "59s", "00:00:59"},
                                                                  {61, "1m 1s", "00:01:01"},
                                                                  {3600, "01:00:00", "01:00:00"},
                                                                  {90'000, "1 days 1 hours", "1 days 1 hours"}};
    for (const auto& [length, brief, clock] : cases) {
        EXPECT_EQ(TimeSchedule::GetStringTime(length), brief);
        EXPECT_EQ(TimeSchedule::GetStringTime1(length), clock);
    }
    const auto load = [](std::string_view period) {
        return ScheduleData::Load(Json::Parse(fmt::format(R"({{"id": "None", "strPeriod": "{}"}})", period), "test"));
    };
    // "2x" is no number and counts as 0, and the fifth part adds nothing: 1 * 86,400 + 3 * 60 + 4
    // = 86,584. Fewer parts, as below, are refused.
    EXPECT_EQ(load("1:2x:3:4:5").totalPeriodSeconds, 86'584);
    EXPECT_THROW(load("1:2:3"), engine::AssetError);
}

}  // namespace
