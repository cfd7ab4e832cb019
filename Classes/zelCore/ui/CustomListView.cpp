/*
 * Moves the scroll container in whole steps of `itemWidth_`: item i is in the middle when the
 * container is at -i * `itemWidth_`. Jumps, glides, swipes and the wheel all go through
 * makeCurrent(), which sets `current_` before the container arrives. Only turnTo(), used by swipe
 * and wheel, reports a change.
 */
#include "zelCore/ui/CustomListView.h"

#include "engine/actions/Actions.h"
#include "zelCore/component/editorData/LookUp.h"

namespace cc {

using namespace engine;

namespace {

constexpr float kTurnDistance = 120;  // Points of drag that turn to the next item.

// For the glide after a swipe at `speed` points a second.
float glideSeconds(float speed) {
    // The eighth root hardly grows: speeds up to 1 take 1/7 s, 256 takes 2/7 s.
    return std::pow(std::max(speed, 1.0f), 1 / 8.0f) / 7;
}

}  // namespace

CustomListView::CustomListView(Size size, float itemWidth) : itemWidth_(itemWidth) {
    setDirection(Direction::Horizontal);
    setClipping(false);
    setSwallowTouches(false);
    ScrollView::setContentSize(size);
}

void CustomListView::insertItem(Node* item, int index) {
    items_.emplace(items_.begin() + std::clamp(index, 0, static_cast<int>(items_.size())), item);
    addChild(item);
    arrangeItems();
}

void CustomListView::removeItem(int index) {
    if (!hasIndex(items_, index)) return;
    // Keeps the item alive between leaving the list and leaving its parent.
    const RefPtr<Node> item = items_[index];
    items_.erase(items_.begin() + index);
    item->removeFromParent();
    arrangeItems();
}

void CustomListView::arrangeItems() {
    const Size view = getContentSize();
    const float margin = (view.width - itemWidth_) / 2;
    float x = margin;
    for (Node* item : items_) item->setPosition({std::exchange(x, x + itemWidth_), 0});
    // For a view of 500 and three items of 100, the margin is 200 and the inner width 700, so the
    // last item's position, -200, is just the end of the scroll range.
    setInnerSize({x + margin, view.height});
    jumpToItem(current_);
}

Vec2 CustomListView::makeCurrent(int index) {
    getInnerContainer().stopAllActions();
    current_ = std::clamp(index, 0, std::max(static_cast<int>(items_.size()) - 1, 0));
    return {-current_ * itemWidth_, 0};
}

void CustomListView::jumpToItem(int index) {
    jumpTo(makeCurrent(index));
}

void CustomListView::scrollToItem(int index, float seconds) {
    getInnerContainer().runAction(act::ease(Ease::QuadOut, act::moveTo(seconds, makeCurrent(index))));
}

void CustomListView::turnTo(int index, float seconds) {
    const int before = current_;
    scrollToItem(index, seconds);
    // Called through a copy, so the handler may replace itself. A turn past either end is clamped
    // and stays silent.
    if (const auto callback = onTurn_; callback && current_ != before) callback(current_);
}

void CustomListView::onWheel(float notches) {
    if (takesTouches() && notches != 0) turnTo(current_ + (notches > 0 ? -1 : 1), glideSeconds(0));
}

void CustomListView::followTouch(TouchEvent event, const Touch& touch) {
    if (event == TouchEvent::Began) getInnerContainer().stopAllActions();
    ScrollView::followTouch(event, touch);
}

void CustomListView::fling(Vec2 velocity) {
    const float dragged = -getInnerContainer().getPosition().x - current_ * itemWidth_;
    // At -350 with item 2 of width 100 current, the drag is 150 and turns one item; speed affects
    // only the glide's time.
    const int step = std::abs(dragged) < kTurnDistance ? 0 : dragged > 0 ? 1 : -1;
    turnTo(current_ + step, glideSeconds(velocity.length()));
}

void CustomListView::settle() {
    scrollToItem(current_, glideSeconds(0));
}

}  // namespace cc
