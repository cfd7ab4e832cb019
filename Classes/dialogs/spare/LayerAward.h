// A ring of ten prizes, round which a cursor runs for coins, and which a gem deals anew. It shows where the cursor
// stops; what that pays has yet to be decided.
#pragma once

#include <array>

#include "shell/ui/LayerBase.h"

class LayerAward : public LayerBase {
public:
    static constexpr int kCells = 10;

    // How likely the cursor is to stop on each cell, in percent.
    static inline std::array<int, kCells> boxsRand = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

    bool init() override;

private:
    bool acceptsButtons() const override { return !isRunning_; }
    engine::Node& cell(int index) const;
    void updateShowGoodPic(int index);
    void updateShowData();

    void setMovingStart();
    void updatemMoveLogic();
    void moveCursor();
    void setResetStart();

    engine::RefPtr<engine::Node> cursor_;
    bool isRunning_ = false;  // The cursor, or the dealing.
    int current_ = 0;
    int stepsLeft_ = 0;
    int speed_ = 0;
    int wait_ = 0;  // Ticks until the next step.
};
