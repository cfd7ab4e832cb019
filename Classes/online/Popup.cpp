/*
 * Runs a pop-up's life as action sequences: an opening or closing movement, then a step that
 * reports it. show places the pop-up one window height up and slides it to rest; close slides it
 * back, removes it and calls onClose. Input is claimed from the moment the entering transition has
 * finished.
 */
#include "online/Popup.h"

#include "engine/actions/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr uint8_t kMaskOpacity = 180;
constexpr float kMaskScale = 4;  // Covers the window wherever the pop-up has slid to.
// Far below the pop-up's own content, which is drawn over the mask.
constexpr int kMaskZ = -10000;
constexpr float kSlideSeconds = 0.15f;

Size windowSize() {
    return Director::get().getVisibleSize();
}

// Takes a copy, because the callback may replace itself.
void notify(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

Popup* Popup::create() {
    return createWithMask(false, kBlack, kMaskOpacity);
}

Popup* Popup::createWithMask(bool maskVisible, Color color, uint8_t opacity) {
    auto* popup = engine::create<Popup>();
    return popup->initWithMask(maskVisible, color, opacity) ? popup : nullptr;
}

bool Popup::initWithMask(bool maskVisible, Color color, uint8_t opacity) {
    maskLayer = engine::create<ColorLayer>(color, opacity);
    maskLayer->setAnchorPoint({0.5f, 0.5f});
    maskLayer->setPosition({windowSize().width / 2, windowSize().height / 2});
    maskLayer->setScale(kMaskScale);
    maskLayer->setVisible(maskVisible);
    addChild(maskLayer, kMaskZ);
    return true;
}

void Popup::show(Node& parent, int zOrder, TimedAction* action) {
    // Comes before the pop-up is attached, so that it is already at its starting place when it
    // joins the scene.
    onBeforeShow();
    if (!action) action = getDefaultShowAction();
    parent.addChild(this, zOrder);
    // Without an action the pop-up is just made visible and does not move, so onBeforeShow must
    // then be overridden to leave it in its final place.
    runAction(act::sequence(action ? action : act::show(), act::call([this] { onShow(); })));
}

void Popup::close(TimedAction* action) {
    if (!action) action = getDefaultCloseAction();
    runAction(act::sequence(action ? action : act::hide(), act::call([this] {
                                // onClose and its callback still use this object after
                                // removeFromParent.
                                keepUntilFrameEnd(this);  // The parent may have been the only owner.
                                // Whoever paused what lies below while the pop-up was up has it back now.
                                if (Node* parent = getParent()) {
                                    // Done before the removal, after which getParent would no
                                    // longer give the parent. It covers the parent's descendants
                                    // too.
                                    InputDispatcher::get().resumeEventListenersForTarget(*parent, true);
                                }
                                removeFromParent();
                                onClose();
                            })));
}

void Popup::onShow() {
    notify(showCallback);
}

void Popup::onClose() {
    notify(closeCallback);
}

void Popup::onBeforeShow() {
    // With a window 1280 high it starts at y 1280, and the default action moves it by -1280 to
    // rest at 0. A replacement action has to end there as well.
    setPosition({0, windowSize().height});
}

TimedAction* Popup::getDefaultShowAction() {
    return act::ease(Ease::BounceIn, act::moveBy(kSlideSeconds, {0, -windowSize().height}));
}

TimedAction* Popup::getDefaultCloseAction() {
    return act::ease(Ease::BounceOut, act::moveBy(kSlideSeconds, {0, windowSize().height}));
}

void Popup::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    setKeyListener([this](Key key) { onKeyReleased(key); });
    // With swallowing on, a touch that onTouchBegan claims goes no further.
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); }, .swallows = true});
}

bool Popup::onTouchBegan(const Touch& touch) {
    // True claims the touch. Only one inside the rectangle, while passing through is enabled, is
    // reported and let go.
    if (!passThroughEnabled || !passThroughRect.contains(touch.location)) return true;
    notify(passThroughCallback);
    return false;
}

void Popup::onKeyReleased(Key key) {
    if ((key == Key::Back || key == Key::Backspace) && closeOnBack) close();
    // Swallows the key even when it closes nothing, so Back does not act on the screen below.
    InputDispatcher::get().swallowKey();
}
