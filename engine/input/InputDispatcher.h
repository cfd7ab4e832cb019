// Carries one finger, the keys, the mouse wheel and typed text to the nodes of the running scene.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// A node that is also one of these hears the mouse wheel.
class WheelTarget {
public:
    virtual ~WheelTarget() = default;
    // `notches` is positive when the wheel turns away from the player.
    virtual void onWheel(float notches) = 0;
};

// Whatever is being typed into.
class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    // Enter, or the back key.
    virtual void endEditing() = 0;
};

class InputDispatcher {
public:
    static InputDispatcher& get();

    // Points are in world space.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();

    // While text is being typed, the back key ends that and does nothing else, and the other keys do nothing.
    void keyReleased(Key key);
    // For a key listener: the key that it hears reaches nothing further back.
    void swallowKey() { keySwallowed_ = true; }
    // Goes to the front-most wheel target under the point, unless a listener that swallows covers it from outside.
    void wheelTurned(Vec2 point, float notches);

    // Until resumed, the node's touch, key, wheel and custom-event listeners hear nothing; with `recursive`, nor do
    // those of every node below it. A touch that a listener has claimed already runs to its end.
    void pauseEventListenersForTarget(Node& target, bool recursive = false);
    void resumeEventListenersForTarget(Node& target, bool recursive = false);

    // Not owned: a target takes itself off before it goes. The platform shows its keyboard while there is one.
    TextTarget* getTextTarget() const { return textTarget_; }
    void setTextTarget(TextTarget* target) { textTarget_ = target; }

private:
    struct Claim {
        RefPtr<Node> node;
        std::shared_ptr<TouchListener> listener;

        bool isLive() const { return node->isRunning() && node->getTouchListener() == listener.get(); }
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    static void setListenersPaused(Node& target, bool paused, bool recursive);
    static std::vector<RefPtr<Node>> frontToBack(bool (*wanted)(const Node&));
    static void collect(Node& node, bool (*wanted)(const Node&), std::vector<RefPtr<Node>>& out);
    void tell(const std::vector<Claim>& claims, Handler handler);
    void moveTo(Vec2 point);

    Touch touch_;
    std::vector<Claim> claims_;
    TextTarget* textTarget_ = nullptr;
    bool keySwallowed_ = false;
};

}  // namespace engine
