#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float kFlingRate = 3.2f;
constexpr float kWheelRate = 16;
constexpr float kWheelStep = 160;       // Points a notch.
constexpr float kSlowestFling = 80;     // Points a second.
constexpr float kFastestFling = 9000;   // Points a second.
constexpr float kVelocityBlend = 0.4f;  // The latest frame's share in the finger's velocity.
constexpr float kArrivalDistance = 0.5f;

}  // namespace

ScrollView::ScrollView() : inner_(create<Node>()) {
    setTouchEnabled(true);
    setClipping(true);
    Node::addChild(inner_, 0);
}

void ScrollView::setDirection(Direction direction) {
    axes_ = {direction != Direction::Vertical, direction != Direction::Horizontal};
}

void ScrollView::setInnerSize(Size size) {
    const float oldTop = farthest().y;
    wantedInnerSize_ = size;
    fitInner();
    inner_->setPosition(bounded(inner_->getPosition() + Vec2{0, farthest().y - oldTop}));
}

void ScrollView::setContentSize(Size size) {
    const bool showedTop = inner_->getPosition().y <= farthest().y;
    Layout::setContentSize(size);
    fitInner();
    if (showedTop) inner_->setPositionY(farthest().y);
    inner_->setPosition(bounded(inner_->getPosition()));
}

void ScrollView::fitInner() {
    const Size view = getContentSize();
    inner_->setContentSize(
        {std::max(wantedInnerSize_.width, view.width), std::max(wantedInnerSize_.height, view.height)});
}

Vec2 ScrollView::farthest() const {
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    return {std::min(view.width - inner.width, 0.0f), std::min(view.height - inner.height, 0.0f)};
}

Vec2 ScrollView::bounded(Vec2 position) const {
    const Vec2 limit = farthest();
    return {std::clamp(position.x, limit.x, 0.0f), std::clamp(position.y, limit.y, 0.0f)};
}

// Leaves alone an axis that does not scroll, even where the container has been put out of bounds on it.
void ScrollView::scrollBy(Vec2 offset) {
    const Vec2 from = inner_->getPosition();
    const Vec2 to = bounded(from + offset);
    inner_->setPosition({mix(from.x, to.x, axes_.x), mix(from.y, to.y, axes_.y)});
}

void ScrollView::jumpTo(Vec2 position) {
    stopAutoScroll();
    inner_->setPosition(position);
}

void ScrollView::jumpToTop() {
    jumpTo({inner_->getPosition().x, farthest().y});
}

void ScrollView::jumpToBottom() {
    jumpTo({inner_->getPosition().x, 0});
}

void ScrollView::glideBy(Vec2 offset, float rate) {
    glideLeft_ = alongAxes(offset);
    glideRate_ = rate;
}

void ScrollView::announceScrolling() {
    if (const auto callback = scrollBegan_) callback();
}

void ScrollView::onWheel(float notches) {
    if (!takesTouches() || dragging_) return;
    const Vec2 step = axes_.y > 0 ? Vec2{0, -kWheelStep} : Vec2{kWheelStep, 0};
    // Quick turns add up, but what is left of a fling does not.
    const Vec2 pending = glideRate_ == kWheelRate ? glideLeft_ : Vec2{};
    const Vec2 from = inner_->getPosition();
    glideBy(bounded(from + pending + step * notches) - from, kWheelRate);
    announceScrolling();
}

bool ScrollView::isDrag(const Touch& touch) const {
    return alongAxes(localOffset(touch.start, touch.location)).length() > kTouchSlop;
}

Vec2 ScrollView::localOffset(Vec2 worldFrom, Vec2 worldTo) const {
    return getTransformToWorld().inverse().applyToVector(worldTo - worldFrom);
}

void ScrollView::followTouch(TouchEvent event, const Touch& touch) {
    if (event == TouchEvent::Began) {
        dragging_ = false;
        draggedThisFrame_ = fingerVelocity_ = {};
        stopAutoScroll();
    } else if (event == TouchEvent::Moved) {
        drag(touch);
    } else if (std::exchange(dragging_, false)) {
        fling(fingerVelocity_);
    } else {
        settle();
    }
}

void ScrollView::drag(const Touch& touch) {
    const bool begins = !dragging_;
    if (begins && !isDrag(touch)) return;
    dragging_ = true;
    stopAutoScroll();

    // The first step makes up for the slop, so that what was touched stays under the finger.
    scrollBy(localOffset(begins ? touch.start : touch.previous, touch.location));
    draggedThisFrame_ += alongAxes(localOffset(touch.previous, touch.location));
    if (begins) announceScrolling();
}

void ScrollView::fling(Vec2 velocity) {
    const float speed = velocity.length();
    if (speed < kSlowestFling) return;
    glideBy(velocity.normalized() * (std::min(speed, kFastestFling) / kFlingRate), kFlingRate);
}

void ScrollView::onEnter() {
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (dragging_) {
        fingerVelocity_ = mix(fingerVelocity_, std::exchange(draggedThisFrame_, {}) / dt, kVelocityBlend);
    } else if (isAutoScrolling()) {
        glide(dt);
    }
}

void ScrollView::glide(float dt) {
    const Vec2 from = inner_->getPosition();
    const bool arrives = glideLeft_.length() < kArrivalDistance;
    const Vec2 step = arrives ? glideLeft_ : glideLeft_ * (1 - std::exp(-glideRate_ * dt));
    scrollBy(step);
    glideLeft_ -= step;
    if (inner_->getPosition() == from) stopAutoScroll();  // It has run into the end.
}

}  // namespace engine
