// A ring of ten prizes, round which a cursor runs for coins, and which a gem deals anew. It shows where the cursor
// stops; what that pays has yet to be decided.
#pragma once

#include <array>
#include <span>

#include "shell/ui/LayerBase.h"

class LayerAward : public LayerBase {
public:
    static engine::Scene* createScene();
    static constexpr int kCells = 10;

    // How likely the cursor is to stop on each cell, in percent.
    static inline std::array<int, kCells> boxsRand = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

    bool init() override;

    // A whole percent of a fresh draw, modulo `n` when it is positive. 0 for -1, and the percent itself for 0.
    static int getRand(int n);
    // Takes a random entry of `values` that is not -1 yet, and marks it -1. At least one must be left.
    static int getRandRegin(std::span<int> values);
    // Only shows the purse: what a stop pays is still open.
    void awardGoods() { updateShowData(); }

    void menuGoCallback();
    void menuResetCallback();
    using LayerBase::menuCloseCallback;
    void menuCloseCallback() { close(); }

private:
    bool acceptsButtons() const override { return !isRunning_; }
    engine::Node& cell(int index) const;
    void updateShowGoodPic(int index);
    void updateShowData();

    void setMovingStart();
    void updatemMoveLogic(float dt);
    void moveEnd() { updateShowData(); }
    int getNextID() const { return (current_ + 1) % kCells; }
    void moveCursor();
    void setResetStart();
    // A cell turns over, and shows its prize anew half way. The next starts to turn while it does.
    void StartResetOneAction(int index);
    void NextResetOneAction(int index);
    void EndResetOneAction(int index);
    // Deals the prizes, and sums the weights into the thresholds that a draw is measured against.
    void initBoxInfo();
    int drawCell() const;

    struct Prize {
        int picture = 0;
        int count = 0;
    };
    std::array<Prize, kCells> prizes_;
    std::array<int, kCells> thresholds_ = {};

    engine::RefPtr<engine::Node> cursor_;
    bool isRunning_ = false;  // The cursor, or the dealing.
    int current_ = 0;
    int stepsLeft_ = 0;
    int speed_ = 0;
    int wait_ = 0;  // Ticks until the next step.
};
