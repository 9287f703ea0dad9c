/*
 * Turns one JSON entry into the definition of a countdown. `Load` copies the fields, `Init` works
 * out the lengths from the text, and `Load` then refuses a text with too few parts or a negative
 * sum. The lengths are stored, so a change to `strPeriod` or `timeUpCount` takes effect only after
 * another `Init`.
 */
#include "data/ScheduleData.h"

#include <charconv>
#include <limits>
#include <sstream>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::seconds PeriodUnits[] = {24h, 1h, 1min, 1s};

// The whole text must be a number: "12h" gives 0, as do an empty text and one too large for an
// int.
int NumberOrZero(std::string_view text) {
    int number = 0;
    return std::from_chars(text.begin(), text.end(), number).ptr == text.end() ? number : 0;
}

}  // namespace

ScheduleData ScheduleData::Load(const Json& entry) {
    entry.AllowOnly(
        {"id", "strPeriod", "timeUpCount", "forceFinishFirstTime", "autoStart", "isFinishWhenNewDay", "onlyOnline"});
    ScheduleData data{.id = EnumUtil::Read<ScheduleID>(entry["id"]),
                      .strPeriod = entry["strPeriod"].As<std::string>(),
                      .timeUpCount = entry.Get("timeUpCount", 1),
                      .forceFinishFirstTime = entry.Get("forceFinishFirstTime", false),
                      .autoStart = entry.Get("autoStart", false),
                      .isFinishWhenNewDay = entry.Get("isFinishWhenNewDay", false),
                      .onlyOnline = entry.Get("onlyOnline", false)};
    data.Init();
    // "1:30" has only two parts and fails. Parts after the fourth are ignored.
    if (std::ranges::count(data.strPeriod, ':') + 1 < std::ssize(PeriodUnits) || data.totalPeriod < 0s) {
        entry["strPeriod"].Fail("expected days:hours:minutes:seconds");
    }
    return data;
}

void ScheduleData::Init() {
    std::istringstream parts(strPeriod);
    totalPeriod = 0s;
    for (const std::chrono::seconds unit : PeriodUnits) {
        std::string part;
        std::getline(parts, part, ':');
        // "1:2:0:0" adds up to 86400 + 7200 = 93600 seconds.
        totalPeriod += unit * NumberOrZero(part);
    }
    totalPeriodSeconds = static_cast<double>(totalPeriod.count());
    // No steps means a step that never ends, which also avoids a division by zero.
    onePeriodSeconds = timeUpCount == 0 ? std::numeric_limits<double>::infinity() : totalPeriodSeconds / timeUpCount;
}
