/*
 * Builds up to three legs of dots once, hidden, and from then on only places, turns and reveals
 * them. initWithColor() fixes the colour, the pictures and the number of dots, and has to run
 * before show(), which reads the legs by index. Each show() first hides the legs of the last aim,
 * then lays new ones from bounce to bounce, with one dot count running on through them.
 */
#include "play/HintLine.h"

#include <fmt/format.h>

#include "board/geometry/Math.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr float kSpacing = 30;
constexpr int kShortDots = 15;
constexpr int kShortBounceDots = 3;

int dotsBetween(Vec2 from, Vec2 to) {
    return static_cast<int>(from.distanceTo(to) / kSpacing);
}

}  // namespace

void HintLine::initWithColor(BubbleColor color, float length, bool isLong) {
    const int dots = static_cast<int>(length / kSpacing) + 1;
    // Set before the legs are made, since createSubLine() reads color_ to choose its picture.
    color_ = color;
    isLong_ = isLong;
    legs_ = {createSubLine(dots, isLong), createSubLine(isLong ? dots : kShortBounceDots, isLong)};
    if (isLong) legs_.push_back(createSubLine(dots, isLong));
    hide();
}

Node* HintLine::createSubLine(int dots, bool isLong) {
    static constexpr std::string_view kNames[kColorCount] = {"empty", "red",    "green", "yellow",
                                                             "blue",  "purple", "baolan"};
    const std::string picture = fmt::format("bubbles/{}dot_{}.png", isLong ? "long" : "", kNames[indexOf(color_)]);
    auto* column = create<Node>();
    for (int i = 0; i < dots; ++i) {
        auto* dot = create<Sprite>(picture);
        dot->setPositionY(kSpacing * static_cast<float>(i));
        column->addChild(dot);
    }
    // The column climbs one spacing and jumps back, which looks like endless marching because each
    // dot ends where the next one began. It moves inside its leg, so showLeg() can place and turn
    // the leg without disturbing the march.
    column->runAction(act::forever(act::sequence(act::moveBy(0.5f, {0, kSpacing}), act::place({}))));

    auto* leg = create<Node>();
    leg->addChild(column);
    addChild(leg);
    return leg;
}

void HintLine::showLeg(Node& leg, Vec2 from, Vec2 towards, int dots, int& dotsSoFar) const {
    const float shrink = isLong_ ? 0.01f : 0.03f;
    leg.setVisible(true);
    leg.setPosition(from);
    leg.setRotation(Math::getRotation(from, towards));
    for (const auto& dot : leg.getChildren().front()->getChildren()) {
        // Dots beyond the count are hidden and do not advance dotsSoFar. The fourth dot of a short
        // line gets the scale 1 - 0.03 * 3 = 0.91.
        dot->setVisible(dots-- > 0);
        if (dot->isVisible()) dot->setScale(1 - shrink * static_cast<float>(dotsSoFar++));
    }
}

void HintLine::show(Vec2 start, Vec2 firstEnd, bool second, Vec2 secondEnd, bool third, Vec2 thirdEnd,
                    AimGuide::TopBounce top) {
    show(start, {.angle = Math::getRotation(start, firstEnd),
                 .p1 = firstEnd,
                 .p2 = secondEnd,
                 .p3 = thirdEnd,
                 .p1Bounces = second,
                 .p2Bounces = third,
                 .top = top});
}

void HintLine::show(Vec2 start, const AimGuide& guide) {
    setVisible(true);
    for (Node* leg : legs_) leg->setVisible(false);

    // The first leg starts a little behind the cannon, so that its dots arrive exactly at its end.
    const int dots = static_cast<int>(std::ceil(start.distanceTo(guide.p1) / kSpacing));
    // With p1 at a distance of 100, 4 dots are needed, so the leg begins 120 before p1, which is
    // 20 behind the cannon.
    const Vec2 origin = guide.p1 - Math::getVector(guide.angle) * (kSpacing * static_cast<float>(dots));
    int shown = 0;
    showLeg(*legs_[0], origin, guide.p1, isLong_ ? dots : std::min(dots, kShortDots), shown);

    if (!guide.p1Bounces || (!isLong_ && dots > kShortDots)) return;
    // A short line passes the first leg's count, but this leg was built with 3 dots, so no more
    // than 3 appear.
    showLeg(*legs_[1], guide.p1, guide.p2, isLong_ ? dotsBetween(guide.p1, guide.p2) + 1 : dots, shown);
    if (isLong_ && guide.p2Bounces) showLeg(*legs_[2], guide.p2, guide.p3, dotsBetween(guide.p2, guide.p3), shown);
}
