/*
 * Drives the countdowns, day counters, weekly contest and monthly festival from a simulated clock,
 * apart from one test that runs the real clock thread. Time reaches the timers in two ways: in
 * play, through applyElapsedSeconds or scheduler ticks, and on return, when a launch or
 * enterGameModifyTimeData settles the time since the last save. Many tests start the game several
 * times in a row, each start reading what the one before it saved, so the order of the steps
 * matters. The expected values check that no second is taken off twice.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/Scheduler.h"
#include "shell/save/uiRms.h"
#include "shell/tables/DataTask.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/ADsControl.h"
#include "shell/time/DataFestival.h"
#include "shell/time/DataWContest.h"
#include "shell/time/uiDataTime.h"
#include "tests/support/GameRun.h"

using namespace test;
using namespace testing;

namespace {

using T = uiDataTime;
using D = DataTaskDaily;
using W = DataWContest;
using F = DataFestival;

// Leaves the simulated clock at noon of that day, so a later call in the same test starts from
// there.
MyDate dateOf(std::string_view day) {
    setClock(fmt::format("{}T12:00:00", day));
    return uiTools::getcurrTime();
}

// Applies the whole stretch in one call, so timers must cope with many seconds passing at once.
void play(int seconds) {
    Clock::advance(seconds);
    T::applyElapsedSeconds();
}

void startEveryTimer() {
    D::curTaskDailyShow = 1;
    for (int box = 0; box < TaskBoxId::Count; ++box) D::ResetAllTaskBoxIDs(box);
    DataTask::ResetTaskID(0);
    T::onLineAccSecond = 5000;
    T::onLineDragonSecond = 600;
    W::setStartWeeklyContest();
    F::setStartFestival();
}

// Those that run on while the game does not.
std::vector<int> calendarTimers() {
    // The order must match the list in timersOfMondayMorningAfter, as the two are compared element
    // by element.
    return {T::onLineSecond,        T::onLineAccSecond, D::taskOnLineSecond[0], D::taskOnLineSecond[1],
            D::taskOnLineSecond[2], W::weeklyTimes,     F::festivalTimes};
}

// The task boxes that are not shown count only the time that the game is away, which may be less.
std::vector<int> timersOfMondayMorningAfter(int seconds, std::optional<int> secondsAway = {}) {
    // Position of box 0 in the list below, where the three task boxes follow the harvest and
    // acceleration timers.
    constexpr int kFirstBox = 2;
    // The start is Monday the 2nd at 10:00, which is 36000 seconds into the day. The contest ends
    // as Sunday begins, six days after Monday's midnight, and the festival as the 31st begins, 29
    // days after it.
    std::vector<int> timers = {3600, 5000, 86400, 604800, 604800, 6 * 86400 - 36000, 29 * 86400 - 36000};
    for (int i = 0; int& timer : timers) {
        const bool isHiddenBox = i >= kFirstBox && i < kFirstBox + TaskBoxId::Count && i - kFirstBox != D::curTaskType;
        // Timers stop at 0: after 4000 seconds the harvest timer of 3600 reads 0, not -400.
        timer = std::max(timer - (isHiddenBox ? secondsAway.value_or(seconds) : seconds), 0);
        ++i;
    }
    return timers;
}

TEST(Dates, DayAndWeekNumbers) {
    EXPECT_EQ(uiTools::GetAbsDays(MyDate{}), 0);
    EXPECT_EQ(uiTools::GetAbsDays(dateOf("2021-10-18")), 738080);
    // Covers the century rule as well: 2000 is a leap year and 2100 is not.
    for (const auto& [year, february] : {std::pair{2023, 28}, {2024, 29}, {2000, 29}, {2100, 28}}) {
        EXPECT_EQ(uiTools::GetAbsDays({year, 3, 1}) - uiTools::GetAbsDays({year, 2, 1}), february) << year;
    }
    // Weeks begin on Monday, and week 1 is whatever part of a week holds 1 January. So 2023, which
    // starts on a Sunday, reaches week 2 on its second day, and 2024, which starts on a Monday, on
    // its eighth. Unlike ISO weeks, the last days of December stay in week 53.
    for (const auto& [day, week] : {std::pair{"2021-01-03", 1},
                                    {"2021-01-04", 2},
                                    {"2022-01-03", 2},
                                    {"2023-01-02", 2},
                                    {"2024-01-07", 1},
                                    {"2024-01-08", 2},
                                    {"2024-12-31", 53},
                                    {"2026-03-02", 10},
                                    {"2026-03-08", 10},
                                    {"2026-12-31", 53},
                                    {"2027-01-03", 1},
                                    {"2027-01-04", 2}}) {
        EXPECT_EQ(uiTools::GetYWeek(dateOf(day)), week) << day;
    }
    // A date without a time of day is refused.
    EXPECT_FALSE(Clock::simulate("2026-03-02"));
}

TEST(Days, CountsStartAfreshEachDayButNotWhenTheClockIsSetBack) {
    const auto counts = [] {
        return std::tuple(T::installDays, T::curdayLoginCount, T::curdayWinCount, T::inter_task_exit_count);
    };
    runGameAt("2024-02-28T10:00:00", [&] {
        EXPECT_EQ(counts(), std::tuple(0, 0, 0, 0));
        // 10:00 expressed as seconds since midnight, 10 * 3600.
        EXPECT_EQ(T::lastOnlineSecs, 36000);
        T::curdayWinCount = T::inter_task_exit_count = 3;
        startEveryTimer();
        D::taskActivePoints.fill(40);
        uiRms::writeRMS();
    });
    // One second before midnight is still the same day, so the counts stay and the login just
    // recorded is the first.
    runGameAt("2024-02-28T23:59:59", [&] {
        T::recordFirstLoginTimeData(false);
        EXPECT_EQ(counts(), std::tuple(0, 1, 3, 3));
        EXPECT_THAT(D::taskActivePoints, Each(40));
    });
    runGameAt("2024-02-20T09:00:00", [&] {
        EXPECT_EQ(counts(), std::tuple(0, 1, 3, 3));
        EXPECT_EQ(T::onLineSecond, 3600);
    });
    // The 29th lies between the two dates, which makes two days since the install. The daily box
    // starts again with no points, while the longer ones keep their 40 and have lost 38 hours: 14
    // to the first midnight and 24 more. The visit with the clock set back has cost them nothing
    // extra.
    runGameAt("2024-03-01T00:00:00", [&] {
        EXPECT_EQ(counts(), std::tuple(2, 0, 0, 0));
        EXPECT_THAT(D::taskActivePoints, ElementsAre(0, 40, 40));
        EXPECT_THAT(D::taskOnLineSecond, ElementsAre(86400, 604800 - 38 * 3600, 604800 - 38 * 3600));
    });
    // Exactly seven days after the boxes were started, so the 604800 seconds of the longer ones
    // are used up and they begin again, full and without points.
    runGameAt("2024-03-06T10:00:00", [] {
        EXPECT_THAT(D::taskActivePoints, Each(0));
        EXPECT_THAT(D::taskOnLineSecond, ElementsAre(86400, 604800, 604800));
    });
}

TEST(Days, ReplayCountsBelongToOneLevel) {
    const auto counts = [](int level) {
        return std::pair(T::getLevelWinReplayCount(level), T::getLevelLoseReplayCount(level));
    };
    T::recordLevelReplayCount(7, false);
    // The first record for a level sets both counts to 1, whatever the result; only the second
    // loss moves the losing count on.
    EXPECT_EQ(counts(7), std::pair(1, 1));
    T::recordLevelReplayCount(7, false);
    EXPECT_EQ(counts(7), std::pair(1, 2));
    T::recordLevelReplayCount(8, true);
    EXPECT_EQ(counts(8), std::pair(1, 1));
    // One level is remembered at a time, so recording level 8 forgets level 7.
    EXPECT_EQ(counts(7), std::pair(0, 0));
    EXPECT_EQ(std::pair(T::curdayWinCount, T::curdayFailCount), std::pair(1, 2));
}

TEST(Timers, FramesRunThemAll) {
    launchAt();
    T::startClock();
    startEveryTimer();
    D::curTaskType = TaskBoxId::Weekly;
    // The clock and the scheduler must move together: 180 frames of a sixtieth make three seconds.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        Clock::advance(1.0 / 60);
        engine::Scheduler::get().tick(1.0f / 60);
    }
    // No time was spent away, so the boxes that are not shown must be untouched, while the weekly
    // one in view loses 3.
    EXPECT_EQ(calendarTimers(), timersOfMondayMorningAfter(3, 0));
    EXPECT_EQ(std::tuple(T::onLineDragonSecond, DataTask::taskOnLineSecond, T::timeShowQuitLevelFullAd,
                         uiData::timeBackGround),
              std::tuple(597, 86397, 3, 3));
}

TEST(Timers, TimeAwayIsTakenOffOnce) {
    runGame(startEveryTimer);
    runGameAt("2026-03-02T11:06:40", [] {
        EXPECT_EQ(calendarTimers(), timersOfMondayMorningAfter(4000)) << "closed";
        // These two count time in play alone, so the 4000 seconds with the game closed leave them
        // full.
        EXPECT_EQ(std::pair(T::onLineDragonSecond, DataTask::taskOnLineSecond), std::pair(600, 86400));
    });

    runGame([] {
        Clock::advance(100);
        T::enterGameModifyTimeData();
        EXPECT_EQ(calendarTimers(), timersOfMondayMorningAfter(100)) << "in the background";

        Clock::advance(20);
        uiRms::writeRMS();
        // These 30 seconds come after the save, and the return counts from the save again. Taking
        // them off on top of that would charge them twice.
        play(30);
        setClock("2026-03-02T10:10:00");
        T::enterGameModifyTimeData();
        // A second return at the same moment must take nothing more.
        T::enterGameModifyTimeData();
        // Of the 120 seconds before the save, 20 were played, and the boxes not shown did not count them.
        EXPECT_EQ(calendarTimers(), timersOfMondayMorningAfter(600, 580)) << "and then asleep";
    });
}

// The harvest is ready once its timer has run out. Setting the clock back, before the first start too, and forward
// again runs it only through the seconds that were played or spent away; ten years on, each day counts by itself.
TEST(Timers, AClockSetBackAndForwardAgainRunsThemThroughNoSecondTwice) {
    struct Step {
        const char* time;
        int harvestSeconds;  // as the game starts
        bool harvest;
        int played;
    };
    runGameAt("2026-03-01T09:00:00", [] {
        T::onLineSecond = T::kHarvestSeconds;
        uiRms::writeRMS();
    });
    // The timer behaves as if the furthest time reached were remembered and pushed on by play.
    // Start three reaches 10:00 on the 2nd, and the 600 seconds played with the clock set back
    // move that to 10:10. So 10:02 takes nothing, and 10:30 takes 20 minutes, from 3000 to 1800.
    // In the last three starts neither the ten years nor the night from 22:00 to 08:00 takes
    // anything, but the hour from 08:00 to 09:00 takes all 3600.
    for (const Step& step : {Step{"2026-02-28T23:00:00", 3600, false, 0},
                             {"2026-03-01T09:10:00", 3000, false, 0},
                             {"2026-03-02T10:00:00", 0, true, 0},
                             {"2026-03-01T10:01:00", 3600, false, 600},
                             {"2026-03-02T10:02:00", 3000, false, 0},
                             {"2026-03-02T10:30:00", 1800, false, 0},
                             {"2036-02-01T22:00:00", 1800, true, 0},
                             {"2036-02-02T08:00:00", 3600, false, 0},
                             {"2036-02-02T09:00:00", 0, false, 0}}) {
        runGameAt(step.time, [&] {
            EXPECT_EQ(T::onLineSecond, step.harvestSeconds) << step.time;
            // Collecting refills the timer after the check, so the next step expects to start from
            // 3600.
            if (step.harvest) T::onLineSecond = T::kHarvestSeconds;
            play(step.played);
            uiRms::writeRMS();
        });
    }
}

TEST(Timers, TheRealClockThreadCountsWhileTheGameSaves) {
    uiData::Ins();
    T::startClock();
    // Ticks and saves alternate here while the clock thread runs in real time, so the loop lasts
    // for two counted seconds.
    while (uiData::timeBackGround < 2) {
        engine::Scheduler::get().tick(1.0f / 60);
        uiRms::writeRMS();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // An upper bound, since the harvest timer may already have counted a second that
    // timeBackGround has not.
    EXPECT_LE(T::onLineSecond, 3600 - uiData::timeBackGround);
}

TEST(WeeklyContest, RunsFromAnyWeekdayToSundayAndOnlyOnce) {
    const auto visitMap = [](std::string_view time) {
        setClock(time);
        W::setStartWeeklyContest();
        return std::tuple(W::completeState, W::mapBtWeeklyShowState, W::checkIsShowWeekly());
    };
    launchAt("2021-10-15T10:00:00");
    // The first contest belongs to the week of Monday the 18th, so on the Friday before it there
    // is nothing to show.
    EXPECT_EQ(visitMap("2021-10-15T10:00:00"), std::tuple(0, 0, false));
    // The state is the contest's number times 1000 plus its phase: 1 while it runs, 99 when time
    // is up and 100 once finished.
    EXPECT_EQ(visitMap("2021-10-18T10:00:00"), std::tuple(1001, 1, true));
    EXPECT_EQ(W::weeklyTimes, 482400);
    W::weekScore = uiData::highScore = 70;
    EXPECT_EQ(visitMap("2021-10-23T10:00:00"), std::tuple(1001, 1, true));
    EXPECT_EQ(visitMap("2021-10-24T10:00:00"), std::tuple(1099, 99, true));
    EXPECT_EQ(W::weekScore, 70);
    W::setPhase(EventPhase::Finished);
    // Going back to Friday of the same week must not open a finished contest again, and on the
    // following Sunday no new one begins.
    EXPECT_EQ(visitMap("2021-10-22T10:00:00"), std::tuple(1100, 99, false));
    EXPECT_EQ(visitMap("2021-10-31T10:00:00"), std::tuple(1100, 99, false));

    // Monday 4 March 2024 is 124 weeks after the first contest's Monday, which makes this number
    // 125. It starts with ten seconds left, and with both scores at zero.
    EXPECT_EQ(visitMap("2024-03-09T23:59:50"), std::tuple(125001, 1, true));
    EXPECT_EQ(std::pair(W::weekScore, uiData::highScore), std::pair(0, 0));
    play(10);
    // On the stroke of Sunday the contest still counts as running; it ends with the next seconds,
    // and its timer stops at 0.
    EXPECT_TRUE(W::isRunning());
    play(5);
    EXPECT_EQ(std::tuple(W::completeState, W::mapBtWeeklyShowState, W::weeklyTimes), std::tuple(125099, 99, 0));
}

TEST(Festival, FollowsTheMonths) {
    struct Case {
        const char* time;
        int state, secondsLeft, season, artSet;
    };
    launchAt();
    // The state is year and month times 1000 plus the phase. A festival lasts through the 30th, or
    // the 28th in February, so the 31st and 29 February have none. The season is the distance in
    // months from November 2023 plus 1: February 2023 gives 9 + 1 = 10 and April 2024 gives 5 + 1
    // = 6. Odd seasons use art set 1, even ones 2.
    for (const Case& c : {Case{"2023-02-28T00:00:00", 202302001, 86400, 10, 2},
                          {"2023-10-01T00:00:00", 202310001, 2592000, 2, 2},
                          {"2023-11-30T12:00:00", 202311001, 43200, 1, 1},
                          {"2023-12-31T00:00:00", 0, 0, 2, 2},
                          {"2024-01-30T23:59:59", 202401001, 1, 3, 1},
                          {"2024-02-29T00:00:00", 0, 0, 4, 2},
                          {"2024-04-30T23:00:00", 202404001, 3600, 6, 2}}) {
        // Clears the seconds left by the previous case, so each date is judged from the same
        // start.
        F::festivalTimes = 0;
        setClock(c.time);
        F::setStartFestival();
        EXPECT_EQ(std::tuple(F::completeState, F::festivalTimes, F::seasonID, F::seasonResID),
                  std::tuple(c.state, c.secondsLeft, c.season, c.artSet))
            << c.time;
    }
}

TEST(Festival, KeepsProgressUntilTheNextMonthStarts) {
    launchAt("2024-04-30T23:00:00");
    F::setStartFestival();
    F::setMapStar(449, 3);
    F::curFMaxmapID = 449;
    EXPECT_FALSE(F::setMapControl(4, 0, Mark::Ready));
    EXPECT_TRUE(F::addMapControlData(4, 0, Mark::Ready));
    // Starting again within the same month must leave the progress in place.
    F::setStartFestival();
    EXPECT_TRUE(F::checkMapControlReady(4, 3));

    // Five seconds into May, the April festival is over but its stars remain. Starting the May
    // festival is what clears them.
    play(3605);
    EXPECT_EQ(std::tuple(F::completeState, F::festivalTimes, F::getMapStar(449)), std::tuple(202404100, 0, 3));
    F::setStartFestival();
    EXPECT_EQ(std::pair(F::completeState, F::curFMaxmapID), std::pair(202405001, 0));
    EXPECT_THAT(F::mapStar, Each(0));
    EXPECT_THAT(F::mapControl, Each(Mark::None));
}

// Every month of every year has its festival, which begins once. One seen out, or left while it ran, gives way to the
// same month's of a later year; a clock set back to an earlier month begins nothing, and leaves the progress.
TEST(Festival, EachYearHasItsOwn) {
    struct Step {
        const char* time;
        bool running;
        int reached;  // 0 when the festival is new
        int reach;
        int played;
    };
    // Thirty days of seconds bring the clock to the start of the 31st, and one more goes past the
    // end.
    constexpr int kSeenOut = 30 * 86400 + 1;  // from the 1st at midnight
    for (const Step& step : {Step{"2026-03-10T10:00:00", true, 0, 7, 0},
                             {"2028-03-10T10:00:00", true, 0, 8, 0},
                             {"2026-03-15T10:00:00", false, 8, 8, 0},
                             {"2028-03-12T10:00:00", true, 8, 9, 0},
                             {"2028-12-01T00:00:00", true, 0, 5, kSeenOut},
                             {"2029-12-05T10:00:00", true, 0, 6, 0}}) {
        runGameAt(step.time, [&] {
            F::setStartFestival();
            // All steps share one save, so where no festival begins, the level reached is the one
            // the step before left.
            EXPECT_EQ(std::pair(F::isRunning(), F::curFMaxmapID), std::pair(step.running, step.reached)) << step.time;
            F::curFMaxmapID = step.reach;
            play(step.played);
            uiRms::writeRMS();
        });
    }
}

// A save from before the festival's year was kept holds the month alone, and keeps its festival of this month.
TEST(Festival, ASaveThatNamesOnlyTheMonthKeepsThisMonthsFestival) {
    struct Case {
        int state;
        bool running, isNew;
    };
    for (const Case& c : {Case{3001, true, false}, {3100, false, false}, {2001, true, true}, {2100, true, true}}) {
        SCOPED_TRACE(c.state);
        runGame([&] {
            // Strips the phase and keeps the month: 3001 / 1000 * 1000 = 3000.
            F::FestivalStateBase = c.state / 1000 * 1000;
            F::completeState = c.state;
            F::festivalTimes = 5000;
            F::curFMaxmapID = 9;
            uiRms::writeRMS();
        });
        // It is March, so 3001 goes on and 3100 stays finished, while both February states give
        // way to a new festival.
        runGameAt("2026-03-02T10:00:00", [&] {
            F::setStartFestival();
            EXPECT_EQ(std::pair(F::isRunning(), F::curFMaxmapID == 0), std::pair(c.running, c.isNew));
        });
    }
}

TEST(ADsControl, AllowsAnInterstitialOnlyAfterALongTripOfThePlayersOwn) {
    setClock(kMondayMorning);
    ADsControl& ads = ADsControl::getInstance();
    // The 1.5 seconds in front separate leaving the game from whatever the test did just before,
    // such as closing an ad.
    const auto trip = [&](double seconds) {
        Clock::advance(1.5);
        ads.enterBackgroundSetFlag();
        Clock::advance(seconds);
        return ads.enterForegroundCanShowAd();
    };
    EXPECT_FALSE(trip(7.9));
    EXPECT_TRUE(trip(8.1));
    // Coming back uses up the departure, so a second return without a new one allows nothing.
    EXPECT_FALSE(ads.enterForegroundCanShowAd());

    // An ad that was shown and not yet closed accounts for the trip itself, so even 100 seconds
    // away do not allow another. Once it is closed, the next trip is the player's own again.
    ads.setShowAdTime();
    EXPECT_FALSE(trip(100));
    ads.setShowAdTime();
    ads.setCloseAdTime();
    EXPECT_TRUE(trip(100));
}

}  // namespace
