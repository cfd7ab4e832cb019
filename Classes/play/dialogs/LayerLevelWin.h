// Shown when a level is won. It records the win, celebrates it, and hands out the prizes as the player leaves.
// The level's own coins have been paid before it opens; a world level's stars are stored by the map afterwards.
#pragma once

#include <array>

#include "play/dialogs/CoinTally.h"
#include "shell/ui/LayerBase.h"

class LayerLevelWin : public LayerBase {
public:
    static constexpr std::string_view kFile = "Scene_ui_level_win.csb";
    // Whether the dialog will ask for a rating. `winCount` is today's wins, this one included.
    static bool checkCanShowRate(int winCount);
    // The week's score, to the weekly contest's board.
    static void commitScore(int score);

    bool init() override;
    void update(float) override { updateShowData(); }
    void onExit() override;

    // One frame's counting of the coins.
    void updateShowData() { tally_.step(); }

    // Button 0 plays the level again, button 1 goes on to the next.
    void menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) override;

private:
    struct Prize {
        int good = 0;  // a GoodType
        int count = 0;
        engine::Node* box = nullptr;
    };

    // --- The records.
    void initRewardInfo();
    // Each gives the stars that the tasks take the level to have had before.
    int recordChallengeWin();
    int recordFestivalWin();
    int recordWorldWin();
    static void modifyTaskData(int starsBefore);
    static void addToWeeklyContest();
    static bool useCoinDoubler();

    // --- The show.
    void showStars();
    void showPrizes();
    void addSoundFrameEvent(std::string_view event);
    void AniActionToDragon();
    void EndOfDragon();
    void AniActionTo0_2();
    void AniActionInEndLogic() override;
    void ShowLayerRate();

    // --- Leaving.
    void leave(int outcome);
    void RewardGoods();
    static void AddFeatherFlyEffect(int count, engine::Node& parent, engine::Vec2 from, engine::Vec2 to);

    int stars_ = 0;  // the level's best, this win included
    int feathers_ = 0;
    bool doubled_ = false;
    std::array<Prize, 3> boxId;
    CoinTally tally_;
    engine::RefPtr<engine::Timeline> dragon_;
};
