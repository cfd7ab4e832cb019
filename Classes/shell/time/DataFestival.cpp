#include "shell/time/DataFestival.h"

#include <cstdlib>

#include "shell/Numbers.h"
#include "shell/save/uiRms.h"
#include "shell/time/Countdown.h"
#include "shell/time/uiDataTime.h"

namespace {

constexpr int kFebruary = 2;

// The first season was November 2023.
int seasonOf(MyDate date) {
    constexpr int kFirstYear = 2023, kFirstMonth = 11;
    const int years = std::max(date.year - kFirstYear, 0);
    return std::abs(years * 12 + date.month - kFirstMonth) + 1;
}

// Each month of each year has a festival of its own: that of March 2026 is known by 202603.
int festivalBase(MyDate date) {
    constexpr int kLastYear = 9999;  // which keeps the state within its saved field
    return (std::clamp(date.year, 1, kLastYear) * 100 + date.month) * EventPhase::kBaseStep;
}

// Saves from before the year was part of the festival's base held the month alone, and such a state of this month is
// taken to be this year's.
void adoptMonthOnlyState(MyDate date) {
    using F = DataFestival;
    if (EventPhase::baseOf(F::completeState) != date.month * EventPhase::kBaseStep) return;
    F::completeState = EventPhase::state(F::FestivalStateBase, F::completeState % EventPhase::kBaseStep);
}

int* findMarker(int level) {
    return cc::hasIndex(DataFestival::mapControl, level) ? &DataFestival::mapControl[level] : nullptr;
}

}  // namespace

DataFestival& DataFestival::getIns() {
    static DataFestival instance;
    return instance;
}

int DataFestival::lastDayOf(int month) {
    return month == kFebruary ? 28 : 30;
}

void DataFestival::setStartFestival() {
    const MyDate now = uiTools::getcurrTime();
    const int daysToLast = lastDayOf(now.month) - now.day;
    DAYS_ALL_FATHERDAY = uiTools::GetAbsDays(now) + daysToLast;
    seasonID = seasonOf(now);
    seasonResID = seasonID % 2 == 0 ? 2 : 1;
    if (daysToLast < 0) {
        completeState = 0;
        return;
    }

    FestivalStateBase = festivalBase(now);
    adoptMonthOnlyState(now);
    // The state is that of the latest festival begun. A clock set back to an earlier month leaves it, or that month's
    // festival would begin again, and pay its gifts once more.
    if (EventPhase::baseOf(completeState) > FestivalStateBase) return;
    if (isRunning() || isInPhase(EventPhase::Finished)) return;
    start((daysToLast + 1) * kSecondsPerDay - now.secondOfDay());
    uiRms::writeRMS();
}

void DataFestival::start(int secondsLeft) {
    setPhase(EventPhase::Running);
    festivalTimes = secondsLeft;
    curFMaxmapID = curFmapID = 0;
    winMapState = MapReturnMode::None;  // A level of last month's road wins nothing on this one.
    uiDataTime::curdayFestivalWinCount = 0;
    mapStar.fill(0);
    mapControl.fill(Mark::None);
}

void DataFestival::tick() {
    if (!isRunning()) return;
    if (festivalTimes <= 0) setPhase(EventPhase::Finished);
    countDown(festivalTimes, 1);
}

void DataFestival::setMapStar(int level, int stars) {
    if (cc::hasIndex(mapStar, level)) mapStar[level] = stars;
}

int DataFestival::getMapStar(int level) {
    return elementOr(mapStar, level, 0);
}

bool DataFestival::addMapControlData(int level, int, int value) {
    return Mark::create(findMarker(level), value);
}

bool DataFestival::setMapControl(int level, int, int value) {
    return Mark::change(findMarker(level), value);
}

bool DataFestival::checkMapControlUnlock(int level, int) {
    return Mark::isWaiting(elementOr(mapControl, level, Mark::None));
}

bool DataFestival::checkMapControlReady(int level, int) {
    return elementOr(mapControl, level, Mark::None) == Mark::Ready;
}

bool DataFestival::checkMapControlComplete(int level, int) {
    return elementOr(mapControl, level, Mark::None) == Mark::Done;
}
