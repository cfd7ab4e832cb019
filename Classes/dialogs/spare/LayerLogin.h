// A login calendar of seven days. A day that is missed does not break the run.
#pragma once

#include "dialogs/Rewards.h"
#include "shell/ui/LayerBase.h"

class LayerLogin : public LayerBase {
public:
    static engine::Scene* createScene();
    // Opens it over `parent` unless today has been collected.
    static bool checkIs7DaysAndShow(engine::Node& parent, MapActions& map = MapActions::none());
    static void ShowLayerLogin(engine::Node& parent, MapActions& map = MapActions::none());
    // From 1; or 0 on the day that a run was finished, and on a new player's first.
    static int getNextLoginDayId();

    // Only the base: no file and no day.
    using LayerBase::init;
    // Days count from 1; 0 shows them all as collected.
    bool init(int day);

    // Opens from a third of its size.
    void uiEffectEnterIn();
    void uiExitActionEnd(engine::Node* /*sender*/) { close(); }
    // Only notes that an advertisement is showing.
    static void ShowVideoRewardCoin();

    void menuLingquCallback() { StartActtionLingqu(); }
    // A day button collects the dialog's day, whichever it is.
    using LayerBase::menuItemsCallback;
    void menuItemsCallback() { StartActtionLingqu(); }
    using LayerBase::menuCloseCallback;
    void menuCloseCallback();

private:
    engine::Node& markOf(int day) const;
    engine::Button& dayButton(int day) const;
    void showCollected();
    void StartActtionLingqu();
    void FramePartice(std::string_view event);
    void EndOfOpenAni();
    void awardGoods();

    int day_ = 0;
    std::shared_ptr<OwedReward> debt_;  // From the tap until the day is paid.
};
