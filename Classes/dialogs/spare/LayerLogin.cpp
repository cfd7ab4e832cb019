/*
 * Shows the login calendar and collects one day's coins per date. The saved pair loginDays7 and
 * last7AllDays decides which day is next and whether it is due. A tap on the collect button or a
 * day button records the day at once and keeps its reward as a debt while the opening animation
 * plays. Closing the dialog, by button or at the end of the animation, is what pays that debt.
 */
#include "dialogs/spare/LayerLogin.h"

#include <fmt/format.h>

#include "shell/sound/MusicHelper.h"
#include "shell/time/ADsControl.h"
#include "shell/time/Dates.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// The node file shows the same.
constexpr int kCoinsByDay[kDaysPerWeek] = {500, 1000, 2000};

Reward coinsOf(int day) {
    // Days count from 1, so day 2 reads index 1, which is 1000 coins. Day 0 has no entry and must
    // be ruled out by the caller.
    return {GoodType::Coins, kCoinsByDay[day - 1]};
}

bool isDue() {
    // Strictly less, so nothing is due twice on one date, nor if the clock is set back to an
    // earlier one.
    return uiDataTime::last7AllDays < uiTools::today();
}

void switchOff(Button& button) {
    button.setTouchEnabled(false);
    button.setBright(false);
}

// These buttons have a click of their own.
void bindTap(Button& button, std::function<void()> action) {
    button.setTouchCallback([action = std::move(action)](Widget& sender, TouchEvent event) {
        // A press gives the effect and the sound, and the action waits for the finger to lift over
        // the button. After the action only the local event is read, so the action may close the
        // dialog.
        if (event == TouchEvent::Ended) action();
        if (event != TouchEvent::Began) return;
        uiTools::uiButtonPressedEffect(sender);
        MusicHelper::shared().playClick();
    });
}

}  // namespace

bool LayerLogin::checkIs7DaysAndShow(Node& parent, MapActions& map) {
    if (!isDue()) return false;
    ShowLayerLogin(parent, map);
    return true;
}

void LayerLogin::ShowLayerLogin(Node& parent, MapActions& map) {
    openDialog<LayerLogin>(parent, map, getNextLoginDayId());
}

int LayerLogin::getNextLoginDayId() {
    // With three days collected this gives 4 while one is due, and 3 once today's has been taken,
    // which is then the day just collected.
    return isDue() ? std::min(uiDataTime::loginDays7 + 1, kDaysPerWeek) : uiDataTime::loginDays7;
}

bool LayerLogin::init(int day) {
    if (!LayerBase::init()) return false;
    day_ = std::clamp(day, 0, kDaysPerWeek);
    LoadRootFile("Scene_7Days.csb");
    rootNode->shift(spare::halfHeight());
    bindTap(rootNode->require<Button>("Button_Close"), [this] { menuCloseCallback(); });
    bindTap(rootNode->require<Button>("Button_Lingqu"), [this] { menuLingquCallback(); });
    for (int day = 1; day <= kDaysPerWeek; ++day) {
        bindTap(dayButton(day), [this] { menuItemsCallback(); });
        markOf(day).setVisible(day <= uiDataTime::loginDays7);
        // Collected days are dimmed as well as disabled. With loginDays7 at 3, that is days 1 to
        // 3.
        if (markOf(day).isVisible()) switchOff(dayButton(day));
    }

    Node& today = rootNode->require("ProjectNode_eff_cur");
    uiTools::playTimeLineAni(today, "res/ui7Days/Node_7Days_eff_cur.csb", true);
    today.setVisible(day_ > 0);
    if (day_ > 0) uiTools::movePositionTo(today, markOf(day_));
    rootNode->require("ProjectNode_eff_open").setVisible(false);
    // Disabling the buttons here also keeps day 0 out of StartActtionLingqu, where it would index
    // before the coin table.
    if (day_ == 0 || !isDue()) showCollected();
    return true;
}

Node& LayerLogin::markOf(int day) const {
    return rootNode->require("Node_get").require(fmt::format("yilingqu_{}", day));
}

Button& LayerLogin::dayButton(int day) const {
    return rootNode->require<Button>(fmt::format("Button_{}", day));
}

void LayerLogin::showCollected() {
    switchOff(rootNode->require<Button>("Button_Lingqu"));
    for (int day = 1; day <= kDaysPerWeek; ++day) dayButton(day).setTouchEnabled(false);
}

void LayerLogin::StartActtionLingqu() {
    // Must come first: with the buttons disabled, a second tap during the animation cannot collect
    // again.
    showCollected();
    // Day 7 wraps to 0, so the next due day is 1 and a new run begins.
    uiDataTime::loginDays7 = day_ % kDaysPerWeek;
    uiDataTime::last7AllDays = uiTools::today();
    debt_ = owe({coinsOf(day_)});

    Node& burst = rootNode->require("ProjectNode_eff_open");
    uiTools::movePositionTo(burst, markOf(day_));
    burst.setVisible(true);
    Timeline& opening = uiTools::playTimeLineAni(burst, "res/ui7Days/Node_7Days_eff_lingqu.csb", false);
    opening.setFrameEventCallback([this](std::string_view event) { FramePartice(event); });
    opening.setLastFrameCallback([this] { EndOfOpenAni(); });
}

// The day's mark bursts out of the opening.
void LayerLogin::FramePartice(std::string_view event) {
    if (event != "particeopen") return;
    markOf(day_).setVisible(true);
    uiTools::playPaticePosTo(markOf(day_), "res/ui7Days/linquwancheng.plist");
}

// The day is paid as on a close.
void LayerLogin::EndOfOpenAni() {
    menuCloseCallback();
}

void LayerLogin::menuCloseCallback() {
    close([this] { awardGoods(); });
}

void LayerLogin::uiEffectEnterIn() {
    uiTools::uiOpenEffect(*rootNode);
}

void LayerLogin::ShowVideoRewardCoin() {
    ADsControl::getInstance().setShowAdTime();
}

void LayerLogin::awardGoods() {
    // There is no debt if the dialog is closed without collecting. takeOver decides whether this
    // call may still pay, as closing can be asked for by both the button and the end of the
    // animation.
    if (debt_ && debt_->takeOver()) grantReward(coinsOf(day_), *getParent(), mapActions());
}

engine::Scene* LayerLogin::createScene() {
    return engine::sceneWith(engine::create<LayerLogin>());
}
