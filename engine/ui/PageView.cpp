#include "engine/ui/PageView.h"

namespace engine {
namespace {

constexpr float kTurnRate = 12;
constexpr float kFlickSpeed = 300;   // Points a second that turn the page however short the swipe.
constexpr float kTurnShare = 0.25f;  // Of a page's width: a slower swipe must go this far.

}  // namespace

PageView::PageView() {
    setDirection(Direction::Horizontal);
}

void PageView::addChild(Node* page, int zOrder) {
    ScrollView::addChild(page, zOrder);
    arrangePages();
}

void PageView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    arrangePages();
}

Node* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? getChildren()[index].get() : nullptr;
}

void PageView::arrangePages() {
    const Size view = getContentSize();
    Vec2 corner;
    for (Node* page : getChildren()) {
        page->shift(corner - page->getBoundingBox().origin);
        corner.x += view.width;
    }
    setInnerSize({corner.x, view.height});
    jumpToPage(current_);
}

Vec2 PageView::turnTo(int index) {
    current_ = std::clamp(index, 0, std::max(getPageCount() - 1, 0));
    return {-current_ * getContentSize().width, 0};
}

void PageView::scrollToPage(int index) {
    glideBy(turnTo(index) - getInnerContainer().getPosition(), kTurnRate);
}

void PageView::jumpToPage(int index) {
    jumpTo(turnTo(index));
}

void PageView::onWheel(float notches) {
    if (!takesTouches() || notches == 0) return;
    scrollToPage(current_ + (notches > 0 ? -1 : 1));
    announceScrolling();
}

void PageView::settle() {
    scrollToPage(current_);
}

void PageView::fling(Vec2 velocity) {
    const float width = getContentSize().width;
    if (width <= 0) return;

    const float shown = -getInnerContainer().getPosition().x / width;  // In pages.
    if (std::abs(velocity.x) >= kFlickSpeed) {
        return scrollToPage(static_cast<int>(velocity.x < 0 ? std::ceil(shown) : std::floor(shown)));
    }
    scrollToPage(static_cast<int>(shown > current_ ? std::ceil(shown - kTurnShare) : std::floor(shown + kTurnShare)));
}

}  // namespace engine
