#include "engine/ui/Widget.h"

#include "engine/input/InputDispatcher.h"

namespace engine {
namespace {

constexpr ColorF kDimmed{0.66f, 0.66f, 0.68f, 1};

}  // namespace

Widget::Widget() {
    setTouchListener({
        .began = [this](const Touch& touch) { return beginTouch(touch); },
        .moved = [this](const Touch& touch) { moveTouch(touch); },
        .ended = [this](const Touch& touch) { endTouch(touch, isClick(touch)); },
        .cancelled = [this](const Touch& touch) { endTouch(touch, false); },
        .swallows = true,
    });
}

void Widget::setSwallowTouches(bool swallows) {
    if (TouchListener* listener = getTouchListener()) listener->swallows = swallows;
}

bool Widget::takesTouches() const {
    if (!touchable_ || !isShown()) return false;
    for (const Widget* widget = this; widget; widget = widget->enclosingWidget()) {
        if (!widget->enabled_) return false;
    }
    return true;
}

void Widget::onExit() {
    // The rest of the touch will not come, to this widget or through it.
    pressed_ = false;
    for (Widget* follower : std::exchange(followers_, {})) follower->followTouch(TouchEvent::Cancelled, {});
}

void Widget::drawTree(Renderer& renderer, const DrawState& state) {
    Node::drawTree(renderer, isDimmed() ? DrawState{state.transform, state.tint * kDimmed} : state);
}

Widget* Widget::enclosingWidget() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

bool Widget::beginTouch(const Touch& touch) {
    if (!takesTouches() || !hitTest(touch.location)) return false;

    TextTarget* typedInto = InputDispatcher::get().getTextTarget();
    if (typedInto && typedInto != dynamic_cast<TextTarget*>(this)) typedInto->endEditing();
    if (!isRunning()) return true;  // Closing the field has closed this widget's dialog.

    // A touch that is not swallowed reaches the enclosing widgets by itself.
    followers_ = {this};
    if (const TouchListener* listener = getTouchListener(); listener && listener->swallows) {
        for (Widget* outer = enclosingWidget(); outer; outer = outer->enclosingWidget()) {
            if (outer->touchable_) followers_.push_back(outer);
        }
    }
    pressed_ = true;
    dragged_ = false;
    report(TouchEvent::Began, touch, followers_);
    return true;
}

void Widget::moveTouch(const Touch& touch) {
    dragged_ = isDragged(touch);
    pressed_ = isClick(touch);
    report(TouchEvent::Moved, touch, followers_);
}

void Widget::endTouch(const Touch& touch, bool clicked) {
    pressed_ = false;
    report(clicked ? TouchEvent::Ended : TouchEvent::Cancelled, touch, std::exchange(followers_, {}));
}

bool Widget::isDragged(const Touch& touch) const {
    if (dragged_) return true;
    for (const Widget* widget = this; widget; widget = widget->enclosingWidget()) {
        if (widget->touchable_ && widget->isDrag(touch)) return true;
    }
    return false;
}

bool Widget::isClick(const Touch& touch) const {
    // A press effect may shrink the widget from under a finger that has not moved.
    const bool stayed = touch.location.distanceTo(touch.start) <= kTouchSlop;
    return takesTouches() && !isDragged(touch) && (stayed || hitTest(touch.location));
}

void Widget::report(TouchEvent event, const Touch& touch, std::vector<Widget*> followers) {
    // A follower's own callback may take any of the others out of the scene, but they last to the end of the frame.
    for (Widget* follower : followers) follower->followTouch(event, touch);
    onTouch(event);
    if (const TouchCallback callback = callback_) callback(*this, event);
}

}  // namespace engine
