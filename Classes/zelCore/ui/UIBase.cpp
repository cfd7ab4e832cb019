/*
 * Turns an element's data into a placed and sized node, and runs its enter and out actions. A
 * rectangle of the design screen, with y down, becomes a world position with y up, which
 * addElement() converts to the parent's space once there is one; onFormReady() and
 * onChildCreateComplete() may then place the element anew. These steps go through makeHomeAt(), so
 * that `homePosition`, where enter actions start, stays in line with the layout. `elements` lists
 * the child elements beside the node's own children, and searches, layout and actions walk it.
 */
#include "zelCore/ui/UIBase.h"

#include "engine/actions/Actions.h"
#include "engine/base/Post.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "zelCore/GlobleConfig.h"
#include "zelCore/ui/UIManager.h"

namespace cc {

using namespace engine;

namespace {

constexpr int kCoverZ = 100000;
constexpr int kScaledLayout = 1;

// By UIAnchorType: the named point, as a share of the size.
constexpr Vec2 kAnchors[] = {{0.5, 0.5}, {0, 1}, {0, 0}, {1, 1}, {1, 0}, {0.5, 1}, {0.5, 0}, {0, 0.5}, {1, 0.5}};

// By UIEaseType, which like Ease has the forms in, out and in-out of each.
constexpr Ease kEaseFamilies[] = {Ease::BackIn, Ease::BounceIn, Ease::CircleIn, Ease::CubicIn, Ease::ElasticIn,
                                  Ease::ExpoIn, Ease::QuadIn,   Ease::QuartIn,  Ease::QuintIn, Ease::SineIn};
constexpr size_t kEaseForms = 3;

Size designSize() {
    return GlobleConfig::getInstance().designSize;
}

// A coordinate of the design screen, on a screen that is `extra` longer.
float followEdge(float coordinate, float extra, bool start, bool middle, bool end) {
    // The first flag set wins, and an axis with none gives 0. With coordinate 100 and 60 extra,
    // the results are 100, 130 and 160.
    if (start) return coordinate;
    if (middle) return coordinate + extra / 2;
    return end ? coordinate + extra : 0;
}

}  // namespace

Vec2 worldCenterOf(const Rect& designRect) {
    // Flips y: on a design screen 640 high, a centre 100 from the top is at 540 in the world.
    return {designRect.center().x, designSize().height - designRect.center().y};
}

UIBase::UIBase(std::string_view form, std::string_view element, const UISourceControlData& source) {
    initElement(form, element, source);
}

UIBase::~UIBase() {
    // At once: by the next frame another element could have this address.
    UIManager::getInstance().removeUIRefreshFunction(this);
    UIManager::getInstance().removeUIRefreshByNameFunction(this);
}

bool UIBase::init() {
    setCascadeColorAndOpacityEnabled(true);
    return Node::init();
}

TimedAction* UIBase::createUIEaseAction(UIEaseType type, TimedAction* action) {
    const auto index = static_cast<size_t>(type);
    // Type 4, BounceOut, is family 1 and form 1: BounceIn plus one. A negative type becomes a huge
    // index and also ends here.
    if (index / kEaseForms >= std::size(kEaseFamilies)) return action;
    const size_t family = static_cast<size_t>(kEaseFamilies[index / kEaseForms]);
    return act::ease(static_cast<Ease>(family + index % kEaseForms), action);
}

// --- Identity and elements

void UIBase::initElement(std::string_view form, std::string_view element, const UISourceControlData& source) {
    // Has to come first, as block() looks everything up by these names.
    setUIElementName(form, element);
    occupy(UIManager::getInstance().getBlockRect(form, element));
    zOrder = block(UIBlock::ZOrder);
    enterActionId = source.idAt(0);
    outActionId = source.idAt(1);
}

void UIBase::setUIElementName(std::string_view form, std::string_view element) {
    formName = form;
    elementName = element;
    elementIndex = UIManager::getInstance().getUIDataIndexByName(formName, elementName);
    // Without an element name the flags are left alone; at their initial -1 the element is not
    // aligned.
    if (!elementName.empty()) alignFlags = block(UIBlock::AlignFlags);
}

int UIBase::block(UIBlock type) const {
    return UIManager::getInstance().getBlockDataByType(formName, elementName, type);
}

void UIBase::addElement(UIBase* child) {
    if (!child || child->getParent()) return;
    // Drops an entry left over from an earlier stay, so that the child is not listed twice.
    std::erase(elements, child);
    elements.emplace_back(child);
    addChild(child, child->zOrder);
    // Only now has the child a parent into whose space its world position can be converted.
    child->makeHomeAt(child->getPosition());
}

std::vector<RefPtr<UIBase>> UIBase::getElements() {
    // An element may also have left as a plain node, through an action for one.
    std::erase_if(elements, [this](const auto& element) { return element->getParent() != this; });
    return elements;
}

UIBase* UIBase::findChildByName(std::string_view form, std::string_view element) {
    const auto [formIndex, index] = UIManager::getInstance().getUIDataIndexByName(form, element);
    return findChildByIndex(formIndex, index);
}

UIBase* UIBase::findChildByIndex(int form, int element) {
    // Unnamed elements have the index -1, -1, which a failed lookup must not match.
    if (form < 0 || element < 0) return nullptr;
    if (elementIndex == std::pair(form, element)) return this;
    // Depth first: all that lies below one child is searched before the next child.
    for (const auto& child : getElements()) {
        if (UIBase* found = child->findChildByIndex(form, element)) return found;
    }
    return nullptr;
}

void UIBase::addChild(Node* child, int z, bool fit) {
    const Size from = child ? child->getContentSize() : Size{};
    // Stretches each axis by itself: a child of 50 by 20 in an element of 100 by 100 is scaled by
    // 2 and 5. An empty child keeps its scale, as there is nothing to divide by.
    if (child && fit && from.width > 0 && from.height > 0) {
        child->setScale({getContentSize().width / from.width, getContentSize().height / from.height});
    }
    addChild(child, z);
}

void UIBase::removeFromParent() {
    // Before the node leaves, while its parent can still be found.
    if (UIBase* parent = parentElement()) std::erase(parent->elements, this);
    Node::removeFromParent();
}

void UIBase::onEnter() {
    enterDelegate(*this);
}

void UIBase::onExit() {
    exitDelegate(*this);
    // Refresh functions last for one stay only; an element that enters again has to register them
    // again.
    UIManager::getInstance().removeUIRefreshFunction(this);
    UIManager::getInstance().removeUIRefreshByNameFunction(this);
}

// --- Layout

void UIBase::onFormReady() {
    // The parent goes first, because its children's homes are converted into its space.
    onFormReadyLogic();
    for (const auto& child : getElements()) child->onFormReady();
}

void UIBase::onFormReadyLogic() {
    if (block(UIBlock::LayoutMode) == kScaledLayout) occupy(scaledBlockRect());
}

Rect UIBase::scaledBlockRect() const {
    const Vec2 scale = UIManager::getInstance().formScale;
    const auto [origin, size] = UIManager::getInstance().getBlockRect(formName, elementName);
    // Cut toward zero: 101 at a scale of 1.5 becomes 151.
    return {{std::trunc(scale.x * origin.x), std::trunc(scale.y * origin.y)},
            {std::trunc(scale.x * size.width), std::trunc(scale.y * size.height)}};
}

void UIBase::occupy(const Rect& rect) {
    formRect = rect;
    makeHomeAt(worldCenterOf(rect));
    // From UIBase's own constructor this is UIBase's, as meant: subclasses fit their parts in their constructors.
    setContentSize(rect.size);  // NOLINT(clang-analyzer-optin.cplusplus.VirtualCall)
}

void UIBase::makeHomeAt(Vec2 world) {
    // Without a parent the world position is kept as it is, until addElement() converts it.
    homePosition = getParent() ? getParent()->convertToNodeSpace(world) : world;
    setPosition(homePosition);
}

void UIBase::onChildCreateComplete() {
    const UIBase* parent = parentElement();
    // -1 has every bit set and would pass for all the flags at once, so it is ruled out here.
    if (alignFlags == -1 || !parent) return;

    const bool fillsScreen = parent->elementName.empty() || parent->elementName == parent->formName;
    const Rect area = fillsScreen ? Rect{{}, Director::get().getVisibleSize()} : parent->formRect;
    // On a screen of 1200 for a design of 1000, a centre at 900 with Right moves to 1100, still
    // 100 from the edge.
    const float x = followEdge(formRect.center().x, area.size.width - designSize().width, alignFlags & Left,
                               alignFlags & CenterX, alignFlags & Right);
    const float y = followEdge(formRect.center().y, area.size.height - designSize().height,
                               alignFlags & (Top | Baseline), alignFlags & CenterY, alignFlags & Bottom);
    // Up to here y runs down from the top; the world's runs up.
    makeHomeAt({x + area.origin.x, area.size.height - (y + area.origin.y)});
}

void UIBase::alignWith(bool vertical, const UIBase& a, const UIBase& b) {
    const Rect first = Rect::around(a.getWorldPosition(), a.getContentSize());
    const Rect second = Rect::around(b.getWorldPosition(), b.getContentSize());
    Vec2 center = getWorldPosition();
    Size size = getContentSize();
    if (vertical) {
        // With a's bottom at 300 and b's top at 100, the height is 200 and the centre 200. `a` has
        // to be the upper one, or the height turns negative.
        size.height = first.bottom() - second.top();
        center.y = first.bottom() - size.height / 2;
    } else {
        size.width = second.right() - first.left();
        center.x = first.left() + size.width / 2;
    }
    makeHomeAt(center);
    setContentSize(size);
}

Rect UIBase::rectAt(Vec2 point, Size size) const {
    const Vec2 anchor = kAnchors[static_cast<int>(anchorType)];
    // Puts the anchor's point at `point`: for TopLeft at the origin, a size of 100 by 40 starts at
    // 0, -40.
    return {point - Vec2{anchor.x * size.width, anchor.y * size.height}, size};
}

void UIBase::setContentSize(Size size) {
    Node::setContentSize(size);
    touchRect = rectAt({}, size);
}

Vec2 UIBase::getWorldPosition() const {
    const UIBase* parent = parentElement();
    // Stops at the first parent that is not a UIBase, whose own position is not counted.
    return parent ? getPosition() + parent->getWorldPosition() : getPosition();
}

bool UIBase::isInScreen() const {
    return Rect{convertToWorldSpace({}), getContentSize()}.intersects({{}, designSize()});
}

// --- Actions

void UIBase::beforeRunEnterAction() {
    for (const auto& child : getElements()) child->beforeRunEnterAction();
}

void UIBase::runEnterActionBy(const Wrap& wrap) {
    if (UIManager::getInstance().isSkipEnterActionElement(formName, elementName)) return;
    // An out action may have left the element elsewhere.
    setPosition(homePosition);
    replaceAction(enterActionId, wrap, kEnterActionTag);
    // `wrap` is for this element alone; those below run their plain actions.
    for (const auto& child : getElements()) child->runEnterAction();
    enterActionDelegate(*this);
}

void UIBase::runOutActionBy(const Wrap& wrap) {
    if (UIManager::getInstance().isSkipOutActionElement(formName, elementName)) return;
    replaceAction(outActionId, wrap, kOutActionTag);
    for (const auto& child : getElements()) child->runOutAction();
    outActionDelegate(*this);
}

void UIBase::replaceAction(int controlIndex, const Wrap& wrap, int tag) {
    // Both are stopped, so that an enter and an out action never pull at the element together.
    stopActionByTag(kEnterActionTag);
    stopActionByTag(kOutActionTag);
    if (controlIndex != -1) {
        ActionDataManager::getInstance().runActionByNodeBy(this, controlIndex, wrap, tag);
    } else if (wrap) {
        // Without an action of its own the element still runs what `wrap` makes, so `wrap` has to
        // accept null.
        runAction(wrap(nullptr));
    }
}

// --- Touch

void UIBase::setTouchAndHoldCallback(Callback callback, float seconds) {
    touchAndHoldCallback = std::move(callback);
    touchAndHoldTime = seconds;
}

void UIBase::setSwallowTouches(bool swallows) {
    // Has no effect until there is a listener, so the listener must be set first.
    if (TouchListener* listener = getTouchListener()) listener->swallows = swallows;
}

bool UIBase::isSwallowTouches() const {
    return getTouchListener() && getTouchListener()->swallows;
}

void UIBase::setTouchEnable(bool enable) {
    if (enable) return releaseTouchHideLayer();
    // Disabling is not counted: one enabling undoes any number of calls.
    if (touchHideLayer) return;
    touchHideLayer = create<ColorLayer>(kBlack, 0, getContentSize());
    TouchListener listener;
    listener.began = [](const Touch&) { return true; };
    listener.swallows = true;
    touchHideLayer->setTouchListener(std::move(listener));
    addChild(touchHideLayer, kCoverZ);
}

void UIBase::releaseTouchHideLayer() {
    if (!touchHideLayer) return;
    // The member is cleared at once, so isTouchEnable() is true and a new cover can be laid before
    // the old one goes. The posted work holds the old cover until then, and does nothing if this
    // element has gone.
    post(selfWatcher.guard([cover = std::exchange(touchHideLayer, nullptr)] { cover->removeFromParent(); }));
}

Rect UIBase::getTouchRectInWorldTransform() const {
    // The origin follows the transforms of the nodes above, but the size stays unscaled.
    return rectAt(convertToWorldSpace({}), touchRect.size);
}

}  // namespace cc
