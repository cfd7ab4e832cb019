/*
 * Starts, ends and saves the weekly contest. The calendar check works out the current week's base
 * from today's date, and phases are read and set against that base, so a state left by another
 * week matches none. On other days than Sunday it starts a week that has no phase yet; on Sunday
 * it ends one still running. Between checks the tick runs the time down and can end the week by
 * itself.
 */
#include "shell/time/DataWContest.h"

#include "shell/player/uiData.h"
#include "shell/save/SaveFile.h"
#include "shell/save/uiRms.h"
#include "shell/time/Countdown.h"
#include "shell/time/Dates.h"

namespace {

constexpr int kSunday = 0;

void SaveWeeklyBlock(SaveFile& file) {
    using C = DataWContest;
    file.fields(C::isShowWeeklyControl, C::weeklyTimes, C::weekScore, C::completeState, C::WeeklyStateBase,
                C::isShowWeeklyInfo, C::mapBtWeeklyShowState);
    file.reserved(3);
}

}  // namespace

void DataWContest::setStartWeeklyContest() {
    const MyDate now = uiTools::getcurrTime();
    const int days = uiTools::GetAbsDays(now) - DAYS_ALL_WEEK_START;
    const int week = days / kDaysPerWeek;
    if (days < week * kDaysPerWeek) return;  // a date before the first contest
    // Day 9 falls in week 1, so the base is 2000 and a running state 2001. The first week gets
    // 1000, which leaves 0 for no week at all.
    WeeklyStateBase = (week + 1) * EventPhase::kBaseStep;
    // The state is that of the latest week begun. A clock set back to an earlier week leaves it, or that week would
    // begin again, and pay its reward once more.
    if (EventPhase::baseOf(completeState) > WeeklyStateBase) return;

    if (now.wday == kSunday) {
        if (!isRunning()) return;
        endWeek();
    } else {
        if (isRunning() || isInPhase(EventPhase::Ended) || isInPhase(EventPhase::Finished)) return;
        // Counts to the midnight that begins Sunday: on Saturday at 23:00 this is 1 * 86400 -
        // 82800 = 3600.
        startWeek((kDaysPerWeek - now.wday) * kSecondsPerDay - now.secondOfDay());
    }
    uiRms::writeRMS();
}

void DataWContest::startWeek(int secondsLeft) {
    setPhase(EventPhase::Running);
    mapBtWeeklyShowState = EventPhase::Running;
    isShowWeeklyControl = 1;
    weekScore = uiData::highScore = uiData::dayHighScore = 0;
    weeklyTimes = secondsLeft;
}

void DataWContest::endWeek() {
    setPhase(EventPhase::Ended);
    mapBtWeeklyShowState = EventPhase::Ended;
}

bool DataWContest::checkIsShowWeekly() {
    return isShowWeeklyControl != 0 && (isRunning() || isInPhase(EventPhase::Ended));
}

void DataWContest::tick() {
    if (!isRunning()) return;
    if (weeklyTimes <= 0) endWeek();
    countDown(weeklyTimes, 1);
}

void DataWContest::readRMS(SaveFile& file) {
    SaveWeeklyBlock(file);
}

void DataWContest::writeRMS(SaveFile& file) {
    SaveWeeklyBlock(file);
}
