// The task board. It shows one box of DataTaskDaily as a page: seven tasks, whose points fill five gifts.
#pragma once

#include <array>

#include "engine/ui/AtlasLabel.h"
#include "engine/ui/LoadingBar.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/ui/LayerBase.h"

class LayerTaskDaily : public LayerBase {
public:
    static engine::Scene* createScene();
    // The page to open: one with a task to claim, if there is one.
    static int getCompeletPageType();
    // Of the fourteen tasks on the two tabs, claimed or not.
    static int getAlllTaskCompleteNum();
    // False while a task waits to be claimed.
    static bool checkAllTaskClaim();

    bool init() override;
    void update(float dt) override;

    // As the tab buttons do.
    void btGotoPageType(int page);
    // The counts and bars climb again from nothing.
    void resetShowData();
    // A watched video refreshes the rows.
    void BtWatchVideoSuccess() { modifyTaskMapShow(); }

private:
    static constexpr int kGiftCount = 5;

    struct Row {
        engine::Node* node = nullptr;
        engine::AtlasLabel* countLabel = nullptr;
        engine::LoadingBar* bar = nullptr;
        int task = 0, mark = 0;  // As shown.
        // These two climb to the real values.
        int shownCount = 0;
        float shownPercent = 0;
    };

    bool acceptsButtons() const override { return !busy_; }

    void bindRow(int slot);
    void RewardVideoLogic();
    void modifyBtsPic();
    void modifyNameShow();
    void modifyGiftBoxShow();
    void modifyTaskMapShow();
    void showRow(int slot);
    bool isOutOfDate() const;

    void updateShowData();
    void showTimeLeft();
    static void countUp(Row& row);

    void menuItemsTaskCallback(int slot);
    void BtWatchVideo(int slot);
    void menuItemsGetCallback(int slot);
    void AddPointFlyEffect(int task, engine::Vec2 from);

    std::array<Row, DataTaskDaily::kSlotCount> rows_;
    std::array<engine::RefPtr<engine::Timeline>, kGiftCount> giftTimelines_;
    engine::Node* title_ = nullptr;  // Of the page shown; it holds the timer.
    engine::AtlasLabel* pointsLabel_ = nullptr;
    engine::LoadingBar* pointsBar_ = nullptr;
    float secondsOpen_ = 0;
    bool busy_ = false;  // While a claim's points fly.
};
