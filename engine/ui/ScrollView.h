// A window on a larger inner container, which the finger drags and flings and the mouse wheel turns.
#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/ui/Layout.h"

namespace engine {

// Touchable, clipping and vertical at first.
class ScrollView : public Layout, public WheelTarget {
public:
    enum class Direction { Vertical, Horizontal, Both };

    ScrollView();

    void setDirection(Direction direction);

    // Its position is (0, 0) when its bottom left shows, and negative from there. It may be set, or moved by actions,
    // freely: only scrolling keeps it within bounds.
    Node& getInnerContainer() const { return *inner_; }
    // Never smaller than the view. The distance scrolled from the top stays, so a new view shows its top.
    void setInnerSize(Size size);
    // The container stays where it is, as far as it can; a view that showed its top still does.
    void setContentSize(Size size) override;

    // Children live in the inner container, and are looked up there.
    using Node::addChild;
    void addChild(Node* child, int zOrder) override { inner_->addChild(child, zOrder); }
    const std::vector<RefPtr<Node>>& getChildren() const override { return inner_->getChildren(); }

    void jumpToTop();
    void jumpToBottom();
    // Whether it is still moving by itself, after a fling or a turn of the wheel.
    bool isAutoScrolling() const { return glideLeft_ != Vec2{}; }
    void stopAutoScroll() { glideLeft_ = {}; }

    // Runs when the player starts to scroll, by finger or by wheel.
    void setScrollBeganCallback(std::function<void()> callback) { scrollBegan_ = std::move(callback); }

    void onWheel(float notches) override;
    void onEnter() override;
    void update(float dt) override;

protected:
    void followTouch(TouchEvent event, const Touch& touch) override;
    bool isDrag(const Touch& touch) const override;

    // The finger has let go after a drag, at `velocity` points a second.
    virtual void fling(Vec2 velocity);
    // It has let go without one, though it may have stopped a glide.
    virtual void settle() {}
    // Eases the container along. What is left of the way shrinks by e^-rate each second.
    void glideBy(Vec2 offset, float rate);
    void jumpTo(Vec2 position);
    void announceScrolling();

private:
    // The container's position when its top right shows.
    Vec2 farthest() const;
    Vec2 bounded(Vec2 position) const;
    Vec2 alongAxes(Vec2 offset) const { return {offset.x * axes_.x, offset.y * axes_.y}; }
    Vec2 localOffset(Vec2 worldFrom, Vec2 worldTo) const;
    void fitInner();
    void scrollBy(Vec2 offset);
    void drag(const Touch& touch);
    void glide(float dt);

    RefPtr<Node> inner_;
    std::function<void()> scrollBegan_;
    Size wantedInnerSize_;
    Vec2 axes_{0, 1};  // 1 for each that scrolls.

    bool dragging_ = false;
    Vec2 draggedThisFrame_;
    Vec2 fingerVelocity_;

    Vec2 glideLeft_;  // An offset, so that a glide carries on from wherever the container is put meanwhile.
    float glideRate_ = 0;
};

}  // namespace engine
