// The root of what is on the screen, and the layers that fill it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node as large as the visible area, with its origin at the bottom left.
class Layer : public Node {
public:
    Layer();

    // For a layer whose pictures fill the whole of it with opaque pixels. While such a layer, at full opacity and
    // upright, covers all that can be seen, what lies behind it is left undrawn. Not at first.
    void setOpaque(bool opaque) { opaque_ = opaque; }
    bool isOpaque() const { return opaque_; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    // Whether this layer, or one within it, covers all that can be seen, when it is drawn so.
    bool hidesAllBehind(const Renderer& renderer, const DrawState& state) const;
    // Whether the child is such a layer, under this one drawn so.
    static bool childHidesAllBehind(const Node& child, const Renderer& renderer, const DrawState& state);

    bool opaque_ = false;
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
