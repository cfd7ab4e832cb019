/*
 * Turns touches on a picture into a button's callbacks. A press on the picture starts the hold
 * timer and reports the enter callback, and the release either clicks or cancels, depending on
 * whether the finger is still on the picture. A click goes through the virtual onClick, where a
 * plain button looks for double clicks and a check box flips its state instead.
 */
#include "zelCore/ui/UIButton.h"

#include "engine/actions/Actions.h"

namespace cc {

using namespace engine;

namespace {

constexpr int kHoldTag = 110;
constexpr int kDoubleClickTag = 111;
constexpr float kDoubleClickSeconds = 0.3f;

}  // namespace

UIButton::UIButton(std::string_view form, std::string_view element, const UISourceControlData& source)
    : UIBase(form, element, source) {
    addChild(sprite_);
    showPicture(source.textAt(2));
    setTouchListener({
        .began = [this](const Touch& touch) { return press(touch.location); },
        .moved = [this](const Touch&) { report(touchingCallback); },
        .ended = [this](const Touch& touch) { release(covers(touch.location)); },
        .cancelled = [this](const Touch&) { release(false); },
        .swallows = true,
    });
}

void UIButton::setContentSize(Size size) {
    UIBase::setContentSize(size);
    sprite_->setContentSize(size);
    sprite_->setPosition(touchRect.center());
}

void UIButton::showPicture(std::string_view name) {
    if (!name.empty()) sprite_->setPicture(name);
    sprite_->setContentSize(getContentSize());
}

bool UIButton::covers(Vec2 world) const {
    return enableUserTouch && isShown() && sprite_->hitTest(world);
}

bool UIButton::press(Vec2 world) {
    if (!covers(world)) return false;
    // The timer runs on when the finger slides off the picture, until release stops it.
    runAfter(touchAndHoldTime, [this] { report(touchAndHoldCallback); })->setTag(kHoldTag);
    report(touchEnterCallback);
    return true;
}

void UIButton::release(bool clicked) {
    stopActionByTag(kHoldTag);
    if (!clicked) return report(touchCancelCallback);
    onClick();
    report(touchEndCallback);
}

void UIButton::onClick() {
    // The running delay is the memory of a first click. Clicks at 0, 0.2 and 0.4 seconds give one
    // double click, at 0.2, and the third starts a new pair.
    if (Action* firstClick = getActionByTag(kDoubleClickTag)) {
        stopAction(firstClick);
        report(touchDoubleCallback);
    } else {
        runAction(act::delay(kDoubleClickSeconds), kDoubleClickTag);
    }
}

// By value: a callback may replace itself.
void UIButton::report(Callback callback) {
    if (callback) callback(*this);
}

void UICheckBox::setOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    showPicture(on ? onPicture_ : offPicture_);
    changeDelegate(*this);
}

}  // namespace cc
