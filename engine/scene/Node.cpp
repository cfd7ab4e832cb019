/*
 * Carries a scene's tree through entering, leaving, stepping, hit tests and drawing. Callbacks may
 * change the tree or a node's work in mid-walk, so the walks that run them go over copies or
 * indices and check again as they go. Actions, updates and timers run once enlist() has put the
 * node on the Scheduler's list, which then calls stepActions() and stepUpdate(). Placement is
 * lazy: setters mark the transform stale, and getTransformToParent() rebuilds it when asked.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/CustomEvents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

int liveNodes = 0;

// Calls `visit` for each present child that is still a child when its turn comes.
template <class Visit>
void forEachOf(const Node& parent, std::vector<RefPtr<Node>> children, Visit visit) {
    // The list is a copy that holds a reference to each child, so a visit may add, remove or free
    // siblings without upsetting the loop.
    for (const auto& child : children) {
        if (child->getParent() == &parent) visit(*child);
    }
}

}  // namespace

struct Node::Timer {
    std::string key;
    float interval;
    std::function<void()> tick;
    uint64_t startTick;
    double elapsed = 0;
};

struct Node::Warp {
    Vec2 skew;
    Vec2 tilt;  // Degrees about the x and y axes.
    float scaleZ = 1;

    // Skews, scales and tilts: all that comes before the turn in the plane.
    Transform shape(Vec2 scale) const {
        const Transform skewed{{1, std::tan(toRadians(skew.y))}, {std::tan(toRadians(skew.x)), 1}, {}};
        const Transform scaled{{scale.x, 0}, {0, scale.y}, {}};
        const float aboutX = toRadians(tilt.x);
        const float aboutY = toRadians(tilt.y);
        // Turns about x, then y, and drops the depth that results. With y = 60 alone, a width of
        // 100 shows as 50.
        const Transform tilted{{std::cos(aboutY), 0}, {std::sin(aboutX) * std::sin(aboutY), std::cos(aboutX)}, {}};
        return tilted * scaled * skewed;
    }
};

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    if (hasCustomListeners_) CustomEvents::get().removeListenersOf(*this);
    stopAllActions();
    setPhysicsBody(nullptr);
    // Someone else may hold a child for longer than its parent lives, and parent_ is a plain
    // pointer that would then dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

// --- Placement

Node::Warp& Node::changeWarp() {
    if (!warp_) warp_ = std::make_unique<Warp>();
    change(warped_, true);
    return *warp_;
}

Vec2 Node::getSkew() const {
    return warp_ ? warp_->skew : Vec2{};
}

void Node::setSkew(Vec2 degrees) {
    if (degrees != getSkew()) changeWarp().skew = degrees;
}

Vec3 Node::getRotation3D() const {
    const Vec2 tilt = warp_ ? warp_->tilt : Vec2{};
    return {tilt.x, tilt.y, rotation_};
}

void Node::setRotation3D(Vec3 degrees) {
    setRotation(degrees.z);
    if (degrees.flat() != getRotation3D().flat()) changeWarp().tilt = degrees.flat();
}

Vec3 Node::getScale3D() const {
    return {scale_.x, scale_.y, warp_ ? warp_->scaleZ : 1};
}

void Node::setScale3D(Vec3 scale) {
    setScale(scale.flat());
    if (scale.z != getScale3D().z) changeWarp().scaleZ = scale.z;
}

const Transform& Node::getTransformToParent() const {
    if (std::exchange(transformIsStale_, false)) {
        // Positive degrees turn clockwise: at 90 the x axis (1, 0) becomes (0, -1).
        Vec2 turn{1, 0};
        if (rotation_ != 0) turn = {std::cos(toRadians(rotation_)), std::sin(toRadians(rotation_))};
        transform_.xAxis = Vec2{turn.x, -turn.y} * scale_.x;
        transform_.yAxis = Vec2{turn.y, turn.x} * scale_.y;
        if (warped_) [[unlikely]] {
            transform_ = Transform{{turn.x, -turn.y}, {turn.y, turn.x}, {}} * warp_->shape(scale_);
        }
        // Needs the finished axes. The origin is set so that the anchor lands on the position: at
        // (100, 50), with anchor (0.5, 0.5), size 40 by 20 and scale 2, the anchor's offset is
        // (40, 20) and the origin (60, 30).
        transform_.origin =
            position_ - transform_.applyToVector({anchor_.x * contentSize_.width, anchor_.y * contentSize_.height});
    }
    return transform_;
}

Transform Node::getTransformToWorld() const {
    return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Vec2 Node::getWorldPosition() const {
    return parent_ ? parent_->convertToWorldSpace(position_) : position_;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

// --- The tree

Scene* Node::getScene() {
    return parent_ ? parent_->getScene() : dynamic_cast<Scene*>(this);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    // Starts at this node, so adding a node to itself is refused too. A loop would make the walks
    // up the parents endless.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == child) return log::error("node \"{}\" cannot be added below itself", child->name_);
    }

    const RefPtr<Node> held = child;
    child->detach();
    child->zOrder_ = zOrder;
    child->parent_ = this;
    insertChild(*child);
    if (running_) child->enter();
    // While a transition still runs, this node has not finished entering, and the child is told
    // later along with it. A child that left again during enter() ignores the call.
    if (entered_) child->finishEntering();
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::insertChild(Node& child) {
    // Keeps the list sorted by z-order, which drawTree() relies on. Among 0, 0, 1 a new 0 takes
    // the third place, after its equals.
    const auto place = std::ranges::upper_bound(children_, child.zOrder_, {}, [](auto& node) { return node->zOrder_; });
    children_.emplace(place, &child);
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Cleaning up after the exit also stops work that an exit callback started.
    detach();
    cleanup();
}

void Node::detach() {
    if (!parent_) return;
    // The parent may hold the last reference; without this the node could be freed while its own
    // methods still run.
    keepUntilFrameEnd(this);
    exit();
    // onExit() may have done the rest already.
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, this);
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(getChildren())) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childTagged(tag)) child->removeFromParent();
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) == zOrder || !parent_) return;
    const RefPtr<Node> held = this;
    std::erase(parent_->children_, this);
    parent_->insertChild(*this);
}

Node* Node::childTagged(int tag) const {
    for (const auto& child : getChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::childNamed(std::string_view name) const {
    for (const auto& child : getChildren()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::seek(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& child : children_) {
        if (Node* found = child->seek(name)) return found;
    }
    return nullptr;
}

void Node::adoptBlank(Node& blank, std::string_view name) {
    log::contentError("no node \"{}\" of the right kind below \"{}\"", name, name_);
    blank.setName(name);
    blank.setVisible(false);
    addChild(&blank);
}

// --- Life cycle

void Node::enter() {
    // Set before onEnter(), so a child added there enters at once; the walk below then reaches it
    // again, and this guard turns it back.
    if (std::exchange(running_, true)) return;
    enlist();
    if (physicsBody_) physicsBody_->joinWorld();
    onEnter();
    forEachOf(*this, children_, [this](Node& child) {
        if (running_) child.enter();
    });
}

void Node::finishEntering() {
    if (!running_ || std::exchange(entered_, true)) return;
    onEnterTransitionDidFinish();
    forEachOf(*this, children_, [](Node& child) { child.finishEntering(); });
}

void Node::startExiting() {
    // The flag stays set until exit(), so a node told as the transition began is not told again
    // when it leaves.
    if (!running_ || std::exchange(exitStarted_, true)) return;
    forEachOf(*this, children_, [](Node& child) { child.startExiting(); });
    onExitTransitionDidStart();
}

void Node::exit() {
    startExiting();
    // running_ falls before onExit(), so a child added there is not entered, and a further exit()
    // from within a callback ends here.
    if (!std::exchange(running_, false)) return;
    entered_ = false;
    exitStarted_ = false;
    if (physicsBody_) physicsBody_->leaveWorld();
    forEachOf(*this, children_, [](Node& child) { child.exit(); });
    onExit();
}

void Node::cleanup() {
    stopAllActions();
    timers_.clear();
    wantsUpdate_ = false;
    paused_ = false;
    forEachOf(*this, children_, [](Node& child) { child.cleanup(); });
}

// --- Time

void Node::enlist() {
    // The exchange comes last, so the flag is set only when the node is really listed. Work given
    // outside a scene waits for enter(), which calls this again.
    if (running_ && hasWork() && !std::exchange(enlisted_, true)) Scheduler::get().nodes_.emplace_back(this);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    const RefPtr<Action> held = action;
    if (Node* previous = action->getTarget()) previous->stopAction(action);

    // A pooled node is not stepped, so nothing else would close these gaps.
    while (!actions_.empty() && !actions_.back()) actions_.pop_back();
    actions_.push_back(held);
    // stepActions() skips an action that bears the current tick, so one started by a callback
    // takes its first step on the next.
    action->startTick_ = Scheduler::get().currentTick();
    action->start(*this);
    enlist();
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

Action* Node::runAfter(float seconds, std::function<void()> work) {
    return runAction(act::sequence(act::delay(seconds), act::call(std::move(work))));
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& action : actions_) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

int Node::getActionCount() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& action) { return action != nullptr; }));
}

void Node::stopAction(Action* action) {
    const auto slot = std::ranges::find(actions_, action, &RefPtr<Action>::get);
    // A null action would match an emptied slot, hence the test.
    if (!action || slot == actions_.end()) return;
    // The slot is emptied, not erased, so that the indices in stepActions() hold. By the time
    // stop() runs, the node no longer lists the action.
    const RefPtr<Action> held = std::move(*slot);
    held->stop();
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    for (size_t i = 0; i < actions_.size(); ++i) stopAction(actions_[i]);
}

void Node::stepActions(float dt, uint64_t tick) {
    for (size_t i = 0; i < actions_.size() && isTicking(); ++i) {
        // A callback may stop this action or make the vector reallocate, so the step works on a
        // reference of its own.
        const RefPtr<Action> action = actions_[i];
        if (!action || action->startTick_ == tick) continue;
        // Its own callback may have started it anew.
        if (action->step(dt) && action->startTick_ != tick) stopAction(action);
    }
    std::erase(actions_, nullptr);
}

void Node::scheduleUpdate() {
    wantsUpdate_ = true;
    enlist();
}

void Node::schedule(std::string_view key, float interval, std::function<void()> tick) {
    unschedule(key);
    timers_.push_back(
        std::make_shared<Timer>(std::string(key), interval, std::move(tick), Scheduler::get().currentTick()));
    enlist();
}

void Node::unschedule(std::string_view key) {
    std::erase_if(timers_, [key](const auto& timer) { return timer->key == key; });
}

void Node::stepUpdate(float dt, uint64_t tick) {
    if (wantsUpdate_ && isTicking()) update(dt);
    if (timers_.empty()) return;

    for (const auto& timer : std::vector(timers_)) {
        if (!isTicking()) return;
        // Skips a timer that an earlier callback has removed or replaced, though the copied list
        // still holds it.
        if (timer->startTick == tick || std::ranges::find(timers_, timer) == timers_.end()) continue;
        timer->elapsed += dt;
        if (!hasReached(timer->elapsed, timer->interval)) continue;
        // Carries the surplus over, but at most one interval, so no backlog builds up. An interval
        // of 0.01 at steps of 1/60 leaves about 0.0067, then 0.0133, cut to 0.01.
        timer->elapsed = std::min<double>(timer->elapsed - timer->interval, timer->interval);
        timer->tick();
    }
}

// --- Input

void Node::setTouchListener(TouchListener listener) {
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::setKeyListener(std::function<void(Key)> listener) {
    keyListener_ = listener ? std::make_shared<std::function<void(Key)>>(std::move(listener)) : nullptr;
}

bool Node::hitTest(Vec2 world) const {
    const Transform toWorld = getTransformToWorld();
    // A node scaled to zero has no inverse and is not hit. Otherwise the point is taken into the
    // node's own space, where the content is an upright box.
    if (!toWorld.isInvertible() || !Rect{{}, contentSize_}.contains(toWorld.inverse().apply(world))) return false;
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (ancestor->clipsPoint(world)) return false;
    }
    return true;
}

// --- Physics

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == physicsBody_) return;
    // Held first, because taking the body off its old node drops that node's reference, which may
    // be the last.
    RefPtr<PhysicsBody> next = body;
    if (next && next->node_) next->node_->setPhysicsBody(nullptr);
    if (physicsBody_) {
        physicsBody_->leaveWorld();
        physicsBody_->node_ = nullptr;
    }
    physicsBody_ = std::move(next);
    if (!physicsBody_) return;
    physicsBody_->node_ = this;
    if (running_) physicsBody_->joinWorld();
}

// --- Drawing

void Node::visit(Renderer& renderer, const DrawState& parent) {
    // Opacity 0 ends the walk only when the children inherit it; otherwise they may still show.
    if (!visible_ || (opacity_ == 0 && cascadesOpacity_)) return;
    drawTree(renderer, drawStateIn(parent));
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    // Relies on the sorted order to draw those below 0 first. This walks the live list, so draw()
    // must not add or remove children.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(renderer, state);
    draw(renderer, state);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, state);
}

}  // namespace engine
