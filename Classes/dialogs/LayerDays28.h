// The login calendar: a strip of 28 days rolls back to this week, and the dog brings in today's gift.
#pragma once

#include "dialogs/Rewards.h"
#include "shell/ui/LayerBase.h"

class LayerDays28 : public LayerBase {
public:
    // Notices a new day, and opens the calendar over `parent` unless today's gift has been collected.
    static bool checkIs28DaysAndShow(engine::Node& parent, MapActions& map = MapActions::none());
    static void ShowLayerLogin(engine::Node& parent, MapActions& map = MapActions::none());
    static int getNextLoginDayId();

    using LayerBase::init;
    // Days count from 1.
    bool init(int day);

private:
    void layOutDays();
    void prepareDogBox();
    void rollToThisWeek();
    void moveWeek(int week);
    void EndOfMoveWeek();
    void showAsCollected(int day);
    void StartActionDogJumpin();
    void DogboxExp();
    void playDogBox(std::string_view once, std::string_view thenLooped);
    void CollectGiftAndExit();

    engine::Node& addTile(std::string_view file, int day, float secondsHidden);

    int day_ = 1;
    engine::Node* strip_ = nullptr;
    std::vector<engine::Node*> tiles_;
    engine::Node* dogBox_ = nullptr;
    engine::RefPtr<engine::Timeline> dogBoxTimeline_;
};
