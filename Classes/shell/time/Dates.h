// Local dates, and the day, second and week numbers that the game keeps time in.
#pragma once

#include <string>

inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kSecondsPerWeek = kDaysPerWeek * kSecondsPerDay;

struct MyDate {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int yday = 0;  // 0 for 1 January
    int wday = 0;  // 0 for Sunday

    constexpr int secondOfDay() const { return hour * kSecondsPerHour + minute * 60 + second; }
};

// Hours, minutes and seconds for the "time" digit atlas, where "/" is a colon.
std::string clockText(int seconds);

namespace uiTools {

MyDate getcurrTime();

// Days since 1 January of the year 1.
int GetAbsDays(MyDate date);

inline int today() {
    return GetAbsDays(getcurrTime());
}

// Seconds since the midnight before the player's first start. The seconds of a day after the last counted one, or
// before the first start, count from that day's own midnight.
int GetAbsSecs(MyDate date);
inline constexpr int kLastCountedDay = 3599;  // after the first start

// The number of the week, from Monday to Sunday, within its year; the week that holds 1 January is the first.
int GetYWeek(MyDate date);

// The start of the date's week, at midnight; the year may be the one before.
MyDate mondayOf(MyDate date);

}  // namespace uiTools
