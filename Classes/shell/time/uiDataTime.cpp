/*
 * Keeps the timers right across frames, saves and time away, and clears the day's counts when a
 * new day is noticed. Seconds taken from the clock run the timers on and are added to a tally;
 * recordTimeData() stamps the absolute second and clears the tallies. The away correction takes
 * the time since the stamp, less what the tallies already hold, off the timers. The save must be
 * read before initAfterReadRms(), which compares today with the saved days and stamp.
 */
#include "shell/time/uiDataTime.h"

#include "engine/scene/Scheduler.h"
#include "shell/Numbers.h"
#include "shell/player/uiData.h"
#include "shell/save/SaveFile.h"
#include "shell/tables/DataTask.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/Clock.h"
#include "shell/time/Countdown.h"
#include "shell/time/DataFestival.h"
#include "shell/time/DataWContest.h"

namespace {

using T = uiDataTime;

void SaveTimeBlock(SaveFile& file) {
    file.fields(T::installDays, T::lastLoginAllDays, T::curdayLoginCount, T::curdayWinCount, T::curdayFailCount,
                T::rateShowAllCount, T::curdayShowRateCount, T::loginDays7, T::firstLoginAllDays, T::last7AllDays,
                T::loginDays28, T::last28AllDays, T::lastOnlineSecs, T::onLineSecond, T::onLineAccSecond,
                T::onLineDragonSecond, T::pickCount);
}

void startDay(int today) {
    T::lastLoginAllDays = today;
    for (int* count : {&T::curdayLoginCount, &T::curdayWinCount, &T::curdayFailCount, &T::curdayFestivalWinCount,
                       &T::curdayShowRateCount, &T::curdayShowQuitFullAdCount, &T::inter_harvest_reward_count,
                       &T::inter_shop_exit_count, &T::inter_setting_exit_count, &T::inter_golden_exit_count,
                       &T::inter_achievement_exit_count, &T::inter_task_exit_count}) {
        *count = 0;
    }
}

// The box shown counts down with the clock, and the others only with the time away.
// Negative when the clock is set before the first start.
int64_t daysSinceFirstStart(MyDate date) {
    // Widened before the subtraction, because a day read from a save may be any int.
    return int64_t{uiTools::GetAbsDays(date)} - T::firstLoginAllDays;
}

void correctTaskBoxes(int secondsUncounted, int secondsUnwaited) {
    for (int box = 0; box < TaskBoxId::Count; ++box) {
        int& secondsLeft = DataTaskDaily::taskOnLineSecond[box];
        // updataTimeSecond() has already taken the counted seconds off the box shown, so it loses
        // only the rest. The others have not aged meanwhile and lose the whole time.
        const int secondsAway = box == DataTaskDaily::curTaskType ? secondsUncounted : secondsUnwaited;
        // The day's first start has drawn a fresh daily box, which the night before must not shorten.
        const bool drawnAtThisStart = box == TaskBoxId::Daily && T::curdayLoginCount == 0;
        if (!drawnAtThisStart) countDown(secondsLeft, secondsAway, DataTaskDaily::boxSeconds(box));
        if (secondsLeft <= 0) DataTaskDaily::ResetAllTaskBoxIDs(box);
    }
}

}  // namespace

void uiDataTime::startClock() {
    Clock::start();
    engine::Scheduler::get().everyFrame([](float) { applyElapsedSeconds(); });
}

void uiDataTime::applyElapsedSeconds() {
    // One pass for each second lets every tick meet its own limit: the contest, for one, ends on
    // the tick after its time has run out.
    for (int seconds = Clock::takeElapsedSeconds(); seconds > 0; --seconds) {
        updataTimeSecond();
        ++uiData::timeBackGround;
        countDown(DataTask::taskOnLineSecond, 1);
        DataWContest::tick();
        DataFestival::tick();
        secondsAppliedSinceStamp_ = saturatedSum(secondsAppliedSinceStamp_, 1);
    }
}

void uiDataTime::updataTimeSecond() {
    for (int* timer : {&onLineSecond, &onLineAccSecond, &onLineDragonSecond}) countDown(*timer, 1);
    // While the game runs, only the box shown ages.
    if (DataTaskDaily::isStarted()) countDown(DataTaskDaily::taskOnLineSecond[DataTaskDaily::curTaskType], 1);
    ++timeShowQuitLevelFullAd;
}

void uiDataTime::initAfterReadRms() {
    // Seconds counted before the save was read are part of the time away.
    Clock::takeElapsedSeconds();
    secondsAppliedSinceStamp_ = secondsAwaySinceStamp_ = 0;

    curLevelReplayCount = {};
    // The day comes first: a new day sets curdayLoginCount to 0, which correctTaskBoxes() reads to
    // spare the daily box just drawn. A further start on the same day raises the count, and the
    // box is then shortened like the others.
    recordFirstLoginTimeData(true);
    enterGameModifyTimeData();
}

void uiDataTime::recordFirstLoginTimeData(bool countStart) {
    const int today = uiTools::today();
    if (firstLoginAllDays == 0) {
        firstLoginAllDays = last7AllDays = last28AllDays = today;
        installDays = 0;
        startDay(today);
        recordTimeData();
        return;
    }

    if (today > firstLoginAllDays) installDays = static_cast<int>(int64_t{today} - firstLoginAllDays);
    // A clock set back to an earlier day takes the other branch and passes for a further start on
    // the last day, so that day's counts are not cleared.
    if (today > lastLoginAllDays) {
        startDay(today);
        if (DataTaskDaily::isStarted()) DataTaskDaily::ResetAllTaskBoxIDs(TaskBoxId::Daily);
    } else if (countStart) {
        curdayLoginCount = saturatedSum(curdayLoginCount, 1);
    }
}

void uiDataTime::enterGameModifyTimeData() {
    // Seconds that the clock still holds must enter the tally first, or they would be taken off
    // below as time away and once more at the next frame.
    applyElapsedSeconds();
    const MyDate date = uiTools::getcurrTime();
    if (lastOnlineSecs == 0 || daysSinceFirstStart(date) < 0) return;
    int sinceStamp = uiTools::GetAbsSecs(date);
    countDown(sinceStamp, lastOnlineSecs);
    if (sinceStamp == 0) return;

    // With the stamp 100 seconds ago and 60 of them counted, the running timers lose 40 and the
    // waiting boxes 100. Both tallies then stand at 100, so a second call at 130, with 10 more
    // counted, takes off 20 and 30.
    const int uncounted = std::max(sinceStamp - secondsAppliedSinceStamp_, 0);
    const int unwaited = std::max(sinceStamp - secondsAwaySinceStamp_, 0);
    countDown(onLineSecond, uncounted, kHarvestSeconds);
    countDown(onLineAccSecond, uncounted, kAddTimeSeconds);
    if (DataTaskDaily::isStarted()) correctTaskBoxes(uncounted, unwaited);
    if (DataWContest::isRunning()) countDown(DataWContest::weeklyTimes, uncounted);
    if (DataFestival::isRunning()) countDown(DataFestival::festivalTimes, uncounted);
    secondsAppliedSinceStamp_ += uncounted;
    secondsAwaySinceStamp_ += unwaited;
}

void uiDataTime::recordTimeData() {
    // Brings the timers and the tally up to now, since the stamp vouches for the timers and the
    // tally is cleared below.
    applyElapsedSeconds();
    const MyDate date = uiTools::getcurrTime();
    const int now = uiTools::GetAbsSecs(date);
    // A clock set back leaves the stamp where the timers have run to, or setting it forward again would run them
    // through the same seconds once more, and pay the harvest again. Where every day counts from its own midnight, an
    // earlier second is simply a new day.
    const int64_t days = daysSinceFirstStart(date);
    // Days before the first start are tested on their own, because their seconds count from
    // midnight and may look later: 20:00 on the evening before gives 72000, more than a stamp of
    // 36000 from 10:00 on the first day.
    const bool isSetBack = (days < 0 || now < lastOnlineSecs) && days <= uiTools::kLastCountedDay;
    // With a stamp of 5000, a clock set back to 3000 and 120 seconds applied since, the stamp
    // becomes 5120.
    lastOnlineSecs = isSetBack ? saturatedSum(lastOnlineSecs, secondsAppliedSinceStamp_) : now;
    secondsAppliedSinceStamp_ = secondsAwaySinceStamp_ = 0;
}

void uiDataTime::recordLevelReplayCount(int level, bool won) {
    // Counts are kept for one level at a time. A result in another level replaces them, and both
    // getters then answer 0 for the old one.
    if (curLevelReplayCount.level != level) {
        curLevelReplayCount = {.level = level, .wins = 1, .losses = 1};
    } else {
        ++(won ? curLevelReplayCount.wins : curLevelReplayCount.losses);
    }
    int& today = won ? curdayWinCount : curdayFailCount;
    today = saturatedSum(today, 1);
}

int uiDataTime::getLevelWinReplayCount(int level) {
    return curLevelReplayCount.level == level ? curLevelReplayCount.wins : 0;
}

int uiDataTime::getLevelLoseReplayCount(int level) {
    return curLevelReplayCount.level == level ? curLevelReplayCount.losses : 0;
}

void uiDataTime::readRMS(SaveFile& file) {
    SaveTimeBlock(file);
}

void uiDataTime::writeRMS(SaveFile& file) {
    SaveTimeBlock(file);
}
