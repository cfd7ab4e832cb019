// The dotted aiming line, in one colour. Its dots march outwards and shrink as they go.
// A short line shows the start of the way and a hint of the first bounce; a long one shows two bounces in full.
#pragma once

#include "board/Board.h"

class HintLine : public engine::Node {
public:
    // `length` is the longest that one leg can be.
    void initWithColor(BubbleColor color, float length, bool isLong);

    void show(engine::Vec2 start, const AimGuide& guide);
    // The same, leg by leg: each bounce point is shown only when the one before it bounces.
    void show(engine::Vec2 start, engine::Vec2 firstEnd, bool second, engine::Vec2 secondEnd, bool third,
              engine::Vec2 thirdEnd, AimGuide::TopBounce top);
    void hide() { setVisible(false); }

    BubbleColor getColor() const { return color_; }

private:
    // A leg of `dots` dots, in the line's colour and in the pictures of a long line or a short one.
    engine::Node* createSubLine(int dots, bool isLong);
    // `dotsSoFar` counts on from leg to leg.
    void showLeg(engine::Node& leg, engine::Vec2 from, engine::Vec2 towards, int dots, int& dotsSoFar) const;

    std::vector<engine::Node*> legs_;
    BubbleColor color_ = BubbleColor::None;
    bool isLong_ = false;
};
