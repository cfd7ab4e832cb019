// The root of what is on the screen, and the layers that fill it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node as large as the visible area, with its origin at the bottom left.
class Layer : public Node {
public:
    Layer();
};

class Scene : public Layer {
public:
    // Runs once a frame, after every action and update. A scene with physics steps its world here.
    virtual void afterUpdate(float /*dt*/) {}
};

// A new scene that holds `layer`.
Scene* sceneWith(Node* layer);

// The way from one scene to the next. Both scenes run while it lasts.
class Transition : public Ref {
public:
    explicit Transition(float seconds) : seconds_(seconds) {}

    float getDuration() const { return seconds_; }

    // `progress` goes from 0 to 1.
    virtual void draw(Renderer& renderer, Scene& from, Scene& to, float progress) = 0;

private:
    float seconds_;
};

}  // namespace engine
