// One element of a scene: a transform, a tint, children, and whatever runs on it (actions, updates, listeners).
// A parent owns its children. A callback may remove or re-parent any node, its own included.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class PhysicsBody;
class Renderer;
class Scene;

// Where a node lands on the screen and how it is tinted, its ancestors included.
struct DrawState {
    Transform transform;
    ColorF tint;
};

class Node : public Ref {
public:
    Node();
    Node(const Node&) = delete;
    ~Node() override;

    virtual bool init() { return true; }

    // How many nodes exist, in or out of a scene.
    static int liveCount();

    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- Placement. The anchor, a fraction of the content size, is the point that stands at the position and that
    // the node turns and scales about. Children are placed from the bottom left of the content.

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { change(position_, position); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    void shift(Vec2 offset) { setPosition(position_ + offset); }

    Vec2 getScale() const { return scale_; }
    void setScale(Vec2 scale) { change(scale_, scale); }
    void setScale(float scale) { setScale({scale, scale}); }
    void setScaleX(float x) { setScale({x, scale_.y}); }
    void setScaleY(float y) { setScale({scale_.x, y}); }

    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }

    // Degrees: x leans the upright edges to the right, y lifts the level edges' right ends.
    Vec2 getSkew() const;
    void setSkew(Vec2 degrees);

    // Turns about x, then y, then z, which is getRotation(). The result is seen head-on, without perspective.
    Vec3 getRotation3D() const;
    void setRotation3D(Vec3 degrees);
    // A node is flat, so its z scale is kept but never shows.
    Vec3 getScale3D() const;
    void setScale3D(Vec3 scale);

    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { change(anchor_, anchor); }

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { change(contentSize_, size); }

    const Transform& getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getTransformToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getTransformToWorld().inverse().apply(world); }
    // The position as the parent carries it into the world; the position itself without a parent.
    Vec2 getWorldPosition() const;
    // The upright box round the content, in the parent's space.
    Rect getBoundingBox() const { return getTransformToParent().apply(Rect{{}, contentSize_}); }

    // --- Look. Colour and opacity multiply down the tree.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // True when no ancestor is hidden either.
    bool isShown() const;

    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = color; }
    uint8_t getOpacity() const { return opacity_; }
    void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    // Whether the children take on what this node shows of colour, and of opacity, its ancestors' included. When one
    // does not, its children show their own as if they had no parent; and a fully transparent node still draws them.
    bool isCascadeColorEnabled() const { return cascadesColor_; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadesOpacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }

    // --- The tree. Children draw by z-order, ties in the order added; those below 0 draw behind their parent.

    Node* getParent() const { return parent_; }
    Scene* getScene();
    // In drawing order. Copy the list before running anything that may change it.
    virtual const std::vector<RefPtr<Node>>& getChildren() const { return children_; }

    // A child that has a parent already moves here, and keeps what runs on it. Null is ignored.
    void addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }
    virtual void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);

    // Takes the node out and stops every action, update and timer on and below it, at once. The node lives at least
    // to the end of the frame.
    void removeFromParent();
    // Takes the node out without that clean-up: what runs on it waits until it is in a scene again.
    void detach();
    void removeAllChildren();
    void removeChildByTag(int tag);

    int getZOrder() const { return zOrder_; }
    // A change puts the node in front of its siblings of the same z-order.
    void setZOrder(int zOrder);

    // Direct children; null when there is none, or when it is no T.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(childTagged(tag));
    }
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }

    // Depth-first, starting with this node.
    template <class T = Node>
    T* find(std::string_view name) {
        return dynamic_cast<T*>(seek(name));
    }

    // For a node that the content must have: a direct child if there is one, else depth-first. A missing one is a
    // content error, and the caller gets a blank T, added hidden, so that it can carry on.
    template <class T = Node>
    T& require(std::string_view name) {
        if (T* child = getChildByName<T>(name)) return *child;
        if (T* descendant = find<T>(name)) return *descendant;
        T* blank = create<T>();
        adoptBlank(*blank, name);
        return *blank;
    }

    // --- Life cycle. Parents enter before their children and leave after them.

    bool isRunning() const { return running_; }
    virtual void onEnter() {}
    // After the scene's transition; at once when there is none, or when the node joins a scene that already runs.
    virtual void onEnterTransitionDidFinish() {}
    // Before onExit(): as the scene's transition away begins, and at once when there is none, or when the node is
    // taken out of a scene that runs. Children hear it before their parents.
    virtual void onExitTransitionDidStart() {}
    virtual void onExit() {}

    // --- Time. Actions, updates and timers run only while the node is in the running scene and not paused.

    // First steps on the next tick. Gives the action back.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    // Runs `work` once, `seconds` from now. It is an action like any other.
    Action* runAfter(float seconds, std::function<void()> work);
    Action* getActionByTag(int tag) const;
    int getActionCount() const;
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();

    // Has update() called every frame.
    void scheduleUpdate();
    void unscheduleUpdate() { wantsUpdate_ = false; }
    virtual void update(float /*dt*/) {}

    // Calls `tick` every `interval` seconds, at most once a frame. A key that is in use is replaced.
    void schedule(std::string_view key, float interval, std::function<void()> tick);
    void unschedule(std::string_view key);

    // This node only: its children carry on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Stops every action, update and timer on and below this node, and ends their pauses.
    void cleanup();

    // --- Input. Listeners are asked front to back.

    TouchListener* getTouchListener() const { return touchListener_.get(); }
    void setTouchListener(TouchListener listener);
    void removeTouchListener() { touchListener_.reset(); }
    // Hears every key when it is released.
    void setKeyListener(std::function<void(Key)> listener);
    // See InputDispatcher::pauseEventListenersForTarget().
    bool areListenersPaused() const { return listenersPaused_; }

    // Whether the point lies in the content, through any rotation, and no ancestor clips it away.
    bool hitTest(Vec2 world) const;
    // For nodes that clip: whether their children cannot be seen at the point.
    virtual bool clipsPoint(Vec2 /*world*/) const { return false; }

    // --- Physics. The body is in the world while the node is in a running PhysicsScene.

    PhysicsBody* getPhysicsBody() const { return physicsBody_; }
    // Replaces the body that the node had; null only removes it.
    void setPhysicsBody(PhysicsBody* body);

    // --- Drawing.

    // Draws this node and those below it, unless it is hidden or fully transparent.
    void visit(Renderer& renderer, const DrawState& parent);
    // Where the node lands and how it is tinted, under a parent drawn so.
    DrawState drawStateIn(const DrawState& parent) const {
        ColorF inherited = parent.tint;
        if (parent_ && !parent_->cascadesColor_) inherited = {1, 1, 1, inherited.a};
        if (parent_ && !parent_->cascadesOpacity_) inherited.a = 1;
        return {parent.transform * getTransformToParent(), inherited * ColorF::from(color_, opacity_)};
    }

protected:
    // The node's own picture.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    // draw() between the children behind and those in front. Nodes that clip wrap this.
    virtual void drawTree(Renderer& renderer, const DrawState& state);

private:
    friend class CustomEvents;
    friend class Director;
    friend class InputDispatcher;
    friend class Scheduler;

    struct Timer;
    struct Warp;

    template <class T>
    void change(T& field, T value) {
        field = value;
        transformIsStale_ = true;
    }

    Warp& changeWarp();

    Node* childTagged(int tag) const;
    Node* childNamed(std::string_view name) const;
    Node* seek(std::string_view name);
    void adoptBlank(Node& blank, std::string_view name);
    void insertChild(Node& child);

    void enter();
    void finishEntering();
    void startExiting();
    void exit();

    bool isTicking() const { return running_ && !paused_; }
    bool hasWork() const { return wantsUpdate_ || !actions_.empty() || !timers_.empty(); }
    void enlist();
    void stepActions(float dt, uint64_t tick);
    void stepUpdate(float dt, uint64_t tick);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    mutable Transform transform_;
    mutable bool transformIsStale_ = false;
    bool warped_ = false;  // Whether there is a warp_, known without reaching for the far end of the node.

    Color color_;
    uint8_t opacity_ = 255;
    bool visible_ = true;
    bool cascadesColor_ = true;
    bool cascadesOpacity_ = true;
    bool running_ = false;
    bool entered_ = false;      // onEnterTransitionDidFinish() has run.
    bool exitStarted_ = false;  // onExitTransitionDidStart() has run, and onExit() has not.
    bool paused_ = false;
    bool wantsUpdate_ = false;
    bool enlisted_ = false;  // The scheduler holds this node.
    bool listenersPaused_ = false;
    bool hasCustomListeners_ = false;

    int zOrder_ = 0;
    int tag_ = kNoTag;
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<RefPtr<Action>> actions_;  // A stopped action leaves a null until the next step.
    std::vector<std::shared_ptr<Timer>> timers_;
    std::shared_ptr<TouchListener> touchListener_;
    std::shared_ptr<std::function<void(Key)>> keyListener_;
    RefPtr<PhysicsBody> physicsBody_;
    std::string name_;
    std::unique_ptr<Warp> warp_;  // Null until the node is skewed or leaves the plane, which few ever do.
};

}  // namespace engine
