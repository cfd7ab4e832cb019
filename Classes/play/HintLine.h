// The dotted aiming line, in one colour. Its dots march outwards and shrink as they go.
// A short line shows the start of the way and a hint of the first bounce; a long one shows two bounces in full.
#pragma once

#include "board/Board.h"

class HintLine : public engine::Node {
public:
    // `length` is the longest that one leg can be.
    void initWithColor(BubbleColor color, float length, bool isLong);

    void show(engine::Vec2 start, const AimGuide& guide);
    void hide() { setVisible(false); }

private:
    engine::Node* createSubLine(std::string_view picture, int dots);
    // `dotsSoFar` counts on from leg to leg.
    void showLeg(engine::Node& leg, engine::Vec2 from, engine::Vec2 towards, int dots, int& dotsSoFar) const;

    std::vector<engine::Node*> legs_;
    bool isLong_ = false;
};
