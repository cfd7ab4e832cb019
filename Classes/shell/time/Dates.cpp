#include "shell/time/Dates.h"

#include <fmt/format.h>

#include <chrono>

#include "shell/time/Clock.h"
#include "shell/time/uiDataTime.h"

namespace uiTools {

MyDate getcurrTime() {
    return Clock::localDate();
}

int GetAbsDays(MyDate date) {
    using namespace std::chrono;
    const sys_days day = year(date.year) / date.month / date.day;
    return static_cast<int>((day - sys_days(year(1) / January / 1)).count());
}

int GetAbsSecs(MyDate date) {
    // Other days count from their own midnight, which keeps the number within its saved field.
    const int64_t days = int64_t{GetAbsDays(date)} - uiDataTime::firstLoginAllDays;
    return date.secondOfDay() + (days > 0 && days <= kLastCountedDay ? static_cast<int>(days) * kSecondsPerDay : 0);
}

int GetYWeek(MyDate date) {
    // Weeks begin on Mondays, and the first is the one that holds 1 January. Day 0 was a Monday, so this is how many
    // days of that first week came before the new year.
    const int daysBeforeTheYear = GetAbsDays({.year = date.year}) % kDaysPerWeek;
    return (date.yday + daysBeforeTheYear) / kDaysPerWeek + 1;
}

MyDate mondayOf(MyDate date) {
    using namespace std::chrono;
    const sys_days day = year(date.year) / date.month / date.day;
    const sys_days monday = day - days(weekday(day).iso_encoding() - 1);
    const year_month_day calendar(monday);
    return {.year = static_cast<int>(calendar.year()),
            .month = static_cast<int>(static_cast<unsigned>(calendar.month())),
            .day = static_cast<int>(static_cast<unsigned>(calendar.day())),
            .yday = static_cast<int>((monday - sys_days(calendar.year() / January / 1)).count()),
            .wday = static_cast<int>(weekday(monday).c_encoding())};
}

}  // namespace uiTools

std::string clockText(int seconds) {
    return fmt::format("{:02}/{:02}/{:02}", seconds / kSecondsPerHour, seconds / 60 % 60, seconds % 60);
}
