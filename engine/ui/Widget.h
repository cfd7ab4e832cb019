// A node that can be pressed. It takes no touch while it or an ancestor is hidden, nor where it is clipped away.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Ended is a click. A touch that is lifted outside the widget, or that scrolled a view round it, is Cancelled.
enum class TouchEvent { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// How far, in points, a finger may stray and still have stayed where it was.
inline constexpr float kTouchSlop = 14;

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget&, TouchEvent)>;

    Widget();

    void setTouchCallback(TouchCallback callback) { callback_ = std::move(callback); }

    // A widget takes touches while it is both touchable and enabled. Neither changes its look.
    bool isTouchEnabled() const { return touchable_; }
    void setTouchEnabled(bool touchable) { touchable_ = touchable; }
    // Disabling also reaches the widgets inside this one.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The look only: a widget that is not bright is dimmed, with its children.
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }

    // On at first. The scroll views round a widget follow its drags either way.
    void setSwallowTouches(bool swallows);

    // Whether a finger could press it now, were it on the screen and nothing in front of it.
    bool takesTouches() const;
    // The finger is down on it, and lifting it now would be a click.
    bool isPressed() const { return pressed_; }

    void onExit() override;

protected:
    // Runs before the callback.
    virtual void onTouch(TouchEvent /*event*/) {}

    // For widgets that scroll: they follow the touches on themselves and on the widgets inside them, each once.
    virtual void followTouch(TouchEvent /*event*/, const Touch& /*touch*/) {}
    // Whether the touch has gone far enough to be this widget's drag, and so nobody's click.
    virtual bool isDrag(const Touch& /*touch*/) const { return false; }

    virtual bool isDimmed() const { return !bright_; }
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch, bool clicked);
    bool isDragged(const Touch& touch) const;
    bool isClick(const Touch& touch) const;
    void report(TouchEvent event, const Touch& touch, std::vector<Widget*> followers);
    Widget* enclosingWidget() const;

    TouchCallback callback_;
    bool touchable_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool pressed_ = false;
    bool dragged_ = false;  // This touch can no longer be a click.
    // While touched: this widget, and the enclosing ones that hear of the touch only through it.
    std::vector<Widget*> followers_;
};

}  // namespace engine
