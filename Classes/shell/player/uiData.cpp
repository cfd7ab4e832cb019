/*
 * Holds the player's state in static members, together with the rules for prices, item counts,
 * level pages and map markers. The first Ins() reads the save; until then the members have the
 * starting values given here. Indices are checked before most arrays are touched, and coins, gems
 * and items change through addUpTo(), which refuses to go below 0. An item that can also be chosen
 * before a level has a second count in powerUpsNum, which addSkillCount() moves along with the
 * first.
 */
#include "shell/player/uiData.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "shell/Numbers.h"
#include "shell/save/uiRms.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/uiDataTime.h"

namespace {

constexpr int kFirstPageLevels = 81;
constexpr int kPageLevels = 89;
// Ties the page sizes to the number of levels, so that changing one without the other does not
// compile.
static_assert(kFirstPageLevels + kPageLevels * (uiData::kPageCount - 1) == uiData::kWorldLevelCount);

constexpr int kBaseEntryCost = 1000;
constexpr int kMaxSurchargedUses = 6;
constexpr int kNotForSale = 999'999'999;

// Links a slot of PowerUpId to the item that it stands for.
struct PowerUp {
    int skill;
    int markup;  // on the entry cost of the furthest level
};

// The position of a row is its PowerUpId, so the rows must keep that order.
constexpr std::array<PowerUp, PowerUpId::Count> kPowerUps = {{
    {SkillId::Switch, 800},
    {SkillId::LongLine, 800},
    {SkillId::Bomb, 300},
    {SkillId::FiveBubbles, 700},
    {SkillId::CannonTop1, 0},
    {SkillId::CannonTop2, 0},
}};

// Usable at compile time, which the constinit arrays below require: they are filled before any
// code runs, whatever the order of other static objects.
template <size_t N, class T>
constexpr std::array<T, N> filled(const T& value) {
    std::array<T, N> all{};
    all.fill(value);
    return all;
}

// Everything costs 200 more every ten levels.
int levelMarkup(int level) {
    // The division drops the remainder first: level 25 gives 2 * 200 = 400.
    return level / 10 * 200;
}

// Leaves the count alone, and returns false, when it would go below 0.
bool addUpTo(int& count, int n, int most = INT_MAX) {
    const int sum = saturatedSum(count, n);
    if (sum < 0) return false;
    // What goes over `most` is lost, and the call still succeeds.
    count = std::min(sum, most);
    return true;
}

// Null for a level or kind out of range, which Mark::create() and Mark::change() refuse, so their
// callers need no check.
int* findMarker(int level, int kind) {
    if (!cc::hasIndex(uiData::mapControl, level) || !cc::hasIndex(uiData::mapControl[level], kind)) return nullptr;
    return &uiData::mapControl[level][kind];
}

// A marker out of range reads as None, and so is neither waiting, ready nor done.
int markAt(int level, int kind) {
    const int* marker = findMarker(level, kind);
    return marker ? *marker : Mark::None;
}

}  // namespace

// All cells start as None, the one state from which Mark::create() accepts a marker.
constinit decltype(uiData::mapControl) uiData::mapControl =
    filled<kLevelSlots>(filled<MapControlKind::Count, int>(Mark::None));
constinit decltype(uiData::skillsNum) uiData::skillsNum = filled<SkillId::Count>(kLocked);
constinit decltype(uiData::powerUpsNum) uiData::powerUpsNum = filled<PowerUpId::Count>(kLocked);
constinit decltype(uiData::mapPageLevelCount) uiData::mapPageLevelCount = [] {
    auto counts = filled<kPageCount>(kPageLevels);
    counts.front() = kFirstPageLevels;
    return counts;
}();

// Runs inside the first Ins(). Nothing called from here may call Ins() again, because re-entering
// the initialization of a local static is undefined.
uiData::uiData() {
    uiRms::readRMS();
    uiDataTime::initAfterReadRms();
}

uiData& uiData::Ins() {
    static uiData instance;
    return instance;
}

// A negative n spends: with 500 coins, -600 returns false and takes nothing. Only gains count
// towards the daily task, so spending does not undo them.
bool uiData::addCoins(int n) {
    if (n > 0) DataTaskDaily::alterTaksCount(DailyTaskId::EarnCoins, n);
    return addUpTo(curCoin, n);
}

bool uiData::plusCoin(int n) {
    return Ins().addCoins(n);
}

bool uiData::addZuans(int n) {
    return addUpTo(curZuan, n);
}

int uiData::getCostLevel(int level) {
    return kBaseEntryCost + levelMarkup(level);
}

// Follows the furthest open level, not the one being played. With level 25 the furthest, LongLine
// costs 1400 + 800 = 2200.
int uiData::getCostPower(int powerUp) {
    return getCostLevel(getLastOpenMapID()) + (cc::hasIndex(kPowerUps, powerUp) ? kPowerUps[powerUp].markup : 0);
}

int uiData::getCostSkill(int skill) {
    const int markup = levelMarkup(curMapID);
    // A prop_price of 0 switches the surcharge for repeated use off. Otherwise it stops growing
    // after six uses.
    const int uses = prop_price == 0 ? 0 : std::min(getSkillUseCount(skill), kMaxSurchargedUses);
    // Multiplies before it halves, so that odd counts keep their half: at level 25, FiveBubbles
    // used once costs (400 + 700) * 3 / 2 = 1650.
    const auto halfMorePerUse = [&](int price) { return (markup + price) * (uses + 2) / 2; };
    switch (skill) {
        case SkillId::FiveBubbles: return halfMorePerUse(700);
        case SkillId::Switch: return kNotForSale + uses * 100;
        case SkillId::LongLine: return markup + 900;
        case SkillId::Rainbow: return halfMorePerUse(800);
        case SkillId::Bomb: return markup + 700 + uses * 100;
        case SkillId::Missile: return halfMorePerUse(1100);
        // Each use adds the full price again: at level 25 after two uses, 800 * 3 = 2400.
        case SkillId::Undo: return (markup + 400) * (uses + 1);
        default: return markup + 500;
    }
}

bool uiData::checkSkillLock(int skill) {
    // An index out of range reads as 0 and so as not locked, which keeps unlockSkill() from
    // writing outside the array.
    return elementOr(skillsNum, skill, 0) == kLocked;
}

void uiData::unlockSkill(int skill) {
    if (checkSkillLock(skill)) skillsNum[skill] = 0;
}

bool uiData::addSkillCount(int skill, int n) {
    if (!cc::hasIndex(skillsNum, skill)) return false;
    // Comes before the sum, which must start from 0 and not from the mark for a locked item.
    unlockSkill(skill);
    if (!addUpTo(skillsNum[skill], n, kMaxItemCount)) return false;
    TurnSkillToPower(skill, n);
    return true;
}

bool uiData::SendPowerCount(int powerUp, int n) {
    // Goes by way of the item, so that its count and the slot's both change.
    return addSkillCount(TurnPowerIdToSkillId(powerUp), n);
}

void uiData::TurnSkillToPower(int skill, int n) {
    const auto found = std::ranges::find(kPowerUps, skill, &PowerUp::skill);
    // Many items, such as Undo, have no slot, and there is nothing to do for them.
    if (found == kPowerUps.end()) return;
    int& count = powerUpsNum[found - kPowerUps.begin()];
    if (n > 0 && count == kLocked) count = 0;
    addUpTo(count, n, kMaxItemCount);
}

int uiData::TurnPowerIdToSkillId(int powerUp) {
    return cc::hasIndex(kPowerUps, powerUp) ? kPowerUps[powerUp].skill : SkillId::FiveBubbles;
}

void uiData::addSkillUseCount(int skill, int n) {
    if (cc::hasIndex(skillsUseCount, skill)) skillsUseCount[skill] += n;
}

int uiData::getSkillUseCount(int skill) {
    return elementOr(skillsUseCount, skill, 0);
}

int uiData::getLastOpenMapID() {
    return lastPositiveIndex(mapInfo);
}

int uiData::getLastPlayableMapID() {
    return std::min(getLastOpenMapID(), kWorldLevelCount - 1);
}

// True only for the call that opens the level. A level that is open already, or does not exist, is
// left alone.
bool uiData::unlockMap(int level) {
    if (!checkMapIsLock(level)) return false;
    mapInfo[level] = 1;
    return true;
}

bool uiData::checkMapIsLock(int level) {
    return cc::hasIndex(mapInfo, level) && mapInfo[level] == 0;
}

void uiData::setMapStar(int level, int stars) {
    if (cc::hasIndex(mapStar, level)) mapStar[level] = stars;
}

int uiData::getMapStar(int level) {
    return elementOr(mapStar, level, 0);
}

int uiData::getMapAllStars() {
    return std::accumulate(mapStar.begin(), mapStar.end(), 0, saturatedSum);
}

// Adds up the pages before this one: page 0 starts at level 0, page 1 at 81 and page 2 at 170.
int uiData::getPageStartLevelID(int page) {
    return std::accumulate(mapPageLevelCount.begin(), mapPageLevelCount.begin() + std::clamp(page, 0, kPageCount), 0);
}

int uiData::getPageLastLevelID(int page) {
    // One before the start of the next page: 80 for page 0, 169 for page 1. The cap comes before
    // the + 1, which could overflow for a huge page.
    return getPageStartLevelID(std::min(page, kPageCount) + 1) - 1;
}

int uiData::getBigMapPageIndex(int level) {
    for (int page = 0; page < kPageCount; ++page) {
        if (level <= getPageLastLevelID(page)) return page;
    }
    // A level beyond the last page falls back to the first.
    return 0;
}

int uiData::getPageLevelID(int position) {
    // Position 3 on page 1 is level 81 + 3 = 84.
    return getPageStartLevelID(curBigMapID) + position;
}

bool uiData::addMapControlData(int level, int kind, int value) {
    return Mark::create(findMarker(level, kind), value);
}

bool uiData::setMapControl(int level, int kind, int value) {
    return Mark::change(findMarker(level, kind), value);
}

bool uiData::checkMapControlUnlock(int level, int kind) {
    return Mark::isWaiting(markAt(level, kind));
}

bool uiData::checkMapControlReady(int level, int kind) {
    return markAt(level, kind) == Mark::Ready;
}

bool uiData::checkMapControlComplete(int level, int kind) {
    return markAt(level, kind) == Mark::Done;
}

std::string uiData::getDataNumK(int n, int limit) {
    // The tenths are cut off, not rounded: 12,380 over the limit gives "12.3/".
    return n > limit ? fmt::format("{}.{}/", n / 1000, n % 1000 / 100) : fmt::to_string(n);
}

std::string uiData::getDataNumKmake(int n) {
    // The lower groups are padded to three digits, or 1,002,003 would read "1.2.3" in place of
    // "1.002.003".
    if (n > 1'000'000) return fmt::format("{}.{:03}.{:03}", n / 1'000'000, n / 1000 % 1000, n % 1000);
    if (n > 1000) return fmt::format("{}.{:03}", n / 1000, n % 1000);
    return fmt::to_string(n);
}
