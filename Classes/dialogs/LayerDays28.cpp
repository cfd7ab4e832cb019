/*
 * Plays the login calendar as a chain of timed actions and two button presses. init lays out the
 * tiles, then the strip rolls back week by week until EndOfMoveWeek removes today's tile, turns
 * the earlier ones into opened presents and lets the dog jump in. The dog box's first button
 * bursts the present and its second collects it. Only CollectGiftAndExit records the day and
 * grants the gift, so leaving earlier keeps the gift due. The day shown is fixed in day_ by init,
 * and every later step works from it.
 */
#include "dialogs/LayerDays28.h"

#include <fmt/format.h>

#include "bridge/HostBridge.h"
#include "engine/actions/Actions.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataDaily.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kLastDay = DataDaily::kDayCount;
// Weeks count from 0 here, so 28 days give 3 as the last week.
constexpr int kLastWeek = kLastDay / kDaysPerWeek - 1;

constexpr float kFirstTileX = 60;
constexpr float kTileSpacing = 100;
constexpr float kWeekWidth = kDaysPerWeek * kTileSpacing;
constexpr float kOpeningStripX = -2400;  // The last day stands in the middle.
constexpr float kTileScale = 0.6f;
constexpr float kGoneScale = 0.01f;

// The last day's tile has the stage to itself at first.
constexpr float kLastTileAppears = 0.9f;
constexpr float kOtherTilesAppear = 1.5f;
// The other tiles start to grow at 1.5 s and take one beat, so all are full size by 1.8 s, before
// the strip moves.
constexpr float kRollStarts = 2;
constexpr float kBeat = 0.3f;  // Seconds for every move and every pause after that.

constexpr std::string_view kGoodPictures = "Node_Pic_skills.csb";

// Each of the three wrappings is named after the first day that has it.
constexpr int kWrappings[] = {1, kDaysPerWeek, kLastDay};

// The last day is tested first because it is a multiple of seven too. Day 14 gives 7, day 15 gives
// 1 and day 28 gives 28.
int wrappingOf(int day) {
    if (day == kLastDay) return kLastDay;
    return day % kDaysPerWeek == 0 ? kDaysPerWeek : 1;
}

// Days count from 1 but the table's rows from 0, so day 1 reads row 0.
Reward giftOf(int day) {
    return {DataDaily::getGiftId(day - 1, 0), DataDaily::getGiftNum(day - 1, 0)};
}

// Collecting stores today's value, so the comparison fails until today() returns a larger one.
bool isGiftDue() {
    return uiDataTime::last28AllDays < uiTools::today();
}

// Wraps a present as the day's and tags it with the day.
void dressParcel(Node& parcel, int day) {
    showNumber(parcel.require("Node_num"), "AtlasLabel_num", day);
    for (const int wrapping : kWrappings) {
        parcel.require(fmt::format("Node_gift_{}", wrapping)).setVisible(wrapping == wrappingOf(day));
    }
}

// The scale stops at 0.01 rather than zero, so hiding the node removes the speck that is left.
TimedAction* shrinkAway() {
    return act::sequence(act::scaleTo(kBeat, kGoneScale), act::hide());
}

}  // namespace

bool LayerDays28::checkIs28DaysAndShow(Node& parent, MapActions& map) {
    uiDataTime::recordFirstLoginTimeData(false);
    if (!isGiftDue()) return false;
    ShowLayerLogin(parent, map);
    return true;
}

void LayerDays28::ShowLayerLogin(Node& parent, MapActions& map) {
    openDialog<LayerDays28>(parent, map, getNextLoginDayId());
}

int LayerDays28::getNextLoginDayId() {
    // With a gift due, 0 collected days give day 1 and 27 give day 28; the min keeps the result
    // within the calendar. Otherwise it is the day last collected, or 0 once a round is complete.
    return isGiftDue() ? std::min(uiDataTime::loginDays28, kLastDay - 1) + 1 : uiDataTime::loginDays28;
}

bool LayerDays28::init(int day) {
    if (!LayerBase::init()) return false;
    // The day may arrive as 0 from getNextLoginDayId; clamping keeps day_ - 1 a valid index into
    // tiles_.
    day_ = std::clamp(day, 1, kLastDay);
    LoadRootFile("Scene_ui_28Days.csb");
    topGroup().shift(spare::height());
    // The order matters: layOutDays sets strip_ for rollToThisWeek, and prepareDogBox sets
    // dogBox_, whose buttons are bound next.
    layOutDays();
    rollToThisWeek();
    prepareDogBox();
    bindButtons(*dogBox_, {[this] { DogboxExp(); },
                           [this] { afterInterstitial(ExitAd::Calendar, [this] { CollectGiftAndExit(); }); }});
    playSound(SoundEffect::DialogOpen);
    return true;
}

// --- The strip of days

void LayerDays28::layOutDays() {
    strip_ = &rootNode->require("Node_days28");
    strip_->setPositionX(kOpeningStripX);
    for (int day = 1; day <= kLastDay; ++day) {
        tiles_.push_back(&addTile(fmt::format("res/ui_daily/Node_Item_day_{}.csb", wrappingOf(day)), day,
                                  day == kLastDay ? kLastTileAppears : kOtherTilesAppear));
    }
}

Node& LayerDays28::addTile(std::string_view file, int day, float secondsHidden) {
    Node& tile = *loadNode(file);
    showNumber(tile, "AtlasLabel_num", day);
    // Day 1 stands at x 60 and day 8 at 760, one week's width further on.
    tile.setPosition({kFirstTileX + kTileSpacing * static_cast<float>(day - 1), 0});
    tile.setScale(kGoneScale);
    tile.setVisible(false);
    tile.runAction(act::sequence(act::delay(secondsHidden), act::show(), act::scaleTo(kBeat, kTileScale)));
    strip_->addChild(&tile);
    return tile;
}

void LayerDays28::rollToThisWeek() {
    const float y = std::trunc(strip_->getPosition().y);
    std::vector steps{act::delay(kRollStarts)};
    // For day 10 the last week is (10 - 1) / 7 = 1, so the strip stops at -2100, -1400 and -700.
    // Day 28 still makes one move, from -2400 to -2100.
    for (int week = kLastWeek; week >= (day_ - 1) / kDaysPerWeek; --week) {
        steps.push_back(act::sequence(act::moveTo(kBeat, {-kWeekWidth * static_cast<float>(week), y}),
                                      act::call([this, week] { moveWeek(week); }), act::delay(kBeat)));
    }
    steps.push_back(act::call([this] { EndOfMoveWeek(); }));
    strip_->runAction(act::sequence(steps));
}

void LayerDays28::moveWeek(int week) {
    playSound(SoundEffect::CalendarMove);
    Node& weeks = topGroup().require("Week");
    Node& marker = weeks.require("Sprite_cur_week");
    uiTools::movePositionTo(marker, weeks.require(fmt::format("Sprite_week_{}", week + 1)));
    showNumber(marker, "AtlasLabel_week", week + 1);
}

void LayerDays28::EndOfMoveWeek() {
    // Today's tile waits a beat and shrinks before the dog comes in, while the earlier days change
    // at once.
    tiles_[day_ - 1]->runAction(
        act::sequence(act::delay(kBeat), shrinkAway(), act::call([this] { StartActionDogJumpin(); })));
    for (int day = 1; day < day_; ++day) showAsCollected(day);
}

void LayerDays28::showAsCollected(int day) {
    tiles_[day - 1]->runAction(shrinkAway());
    // The opened present stays hidden for one beat, just as long as the old tile takes to shrink,
    // so the two do not overlap.
    Node& opened = addTile("res/ui_daily/Node_item_day_gift.csb", day, kBeat);
    uiTools::playTimeLineAni(opened.require("ProjectNode_good"), kGoodPictures, giftOf(day).good);
}

// --- The dog and its box

void LayerDays28::prepareDogBox() {
    dogBox_ = &rootNode->require("ProjectNode_dogbox");
    dogBoxTimeline_ = &uiTools::playTimeLineAni(*dogBox_, "res/ui_daily/Node_Item_DogBox.csb", true);
    dogBox_->setVisible(false);
    dressParcel(*dogBox_, day_);
    dressParcel(rootNode->require("Node_today"), day_);
}

void LayerDays28::StartActionDogJumpin() {
    playSound(SoundEffect::CalendarDogIn);
    // The dog's present stands just where the waiting one did.
    rootNode->require("Node_today").setVisible(false);
    dogBox_->setVisible(true);
    playDogBox("animation_jumpin", "animation_stand");

    Node& inside = dogBox_->require("Node_coin");
    uiTools::playTimeLineAni(inside.require("ProjectNode_pic"), kGoodPictures, giftOf(day_).good);
    inside.require<AtlasLabel>("AtlasLabel_num").setString(amountText(giftOf(day_)));
}

void LayerDays28::DogboxExp() {
    playSound(SoundEffect::CalendarGiftBurst);
    strip_->setVisible(false);
    playDogBox("animation_exp", "animation_collect");
}

void LayerDays28::playDogBox(std::string_view once, std::string_view thenLooped) {
    dogBoxTimeline_->play(once, false);
    // The callback clears itself before the loop starts, so it serves the first animation only. It
    // keeps a string_view, so thenLooped must outlive that animation; the callers pass literals.
    dogBoxTimeline_->setLastFrameCallback([this, thenLooped] {
        dogBoxTimeline_->setLastFrameCallback(nullptr);
        dogBoxTimeline_->play(thenLooped, true);
    });
}

void LayerDays28::CollectGiftAndExit() {
    close([this] {
        HostBridge::trackEvent("daily_reward");
        // Day 28 is stored as 0, so the next gift due is day 1 of a new round.
        uiDataTime::loginDays28 = day_ % kLastDay;
        uiDataTime::last28AllDays = uiTools::today();
        playSound(SoundEffect::CalendarCollect);
        // The reward is shown over the parent, so this layer must still be attached when the
        // callback runs.
        grantReward(giftOf(day_), *getParent(), mapActions());
        mapActions().inviteToFestival();
    });
}
