// Something that changes a node over time. Actions.h has the ready-made ones.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

inline constexpr int kNoTag = -1;

// Compares times with a little slack, so that 0.15 s is nine frames and never ten through rounding.
constexpr bool hasReached(double seconds, double goal) {
    return seconds >= goal - 1e-4;
}

class Action : public Ref {
public:
    // A deep copy that has not started. An action runs on one node at a time.
    virtual Action* clone() const = 0;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Null unless the action is running.
    Node* getTarget() const { return target_; }

    // Nodes and composite actions drive an action through these.
    void start(Node& target) {
        target_ = &target;
        onStart();
    }
    // Advances by `dt` seconds. True when the action has finished.
    virtual bool step(float dt) = 0;
    // At the end, and when cut short.
    void stop() {
        if (!target_) return;
        onStop();
        target_ = nullptr;
    }

protected:
    Action() = default;
    Action(const Action& other) : Ref(other), tag_(other.tag_) {}

    virtual void onStart() {}
    virtual void onStop() {}
    Node& target() const { return *target_; }

private:
    friend class Node;

    Node* target_ = nullptr;
    int tag_ = kNoTag;
    uint64_t startTick_ = 0;
};

// An action of known length, which can be eased, repeated and joined to others.
class TimedAction : public Action {
public:
    TimedAction* clone() const override = 0;

    float getDuration() const { return duration_; }

    // Shows the state at `progress`: 0 at the start, 1 at the end, and beyond either under easing that overshoots.
    virtual void apply(float progress) = 0;
    // Shows the final state. Only this ends an action: easing may pass through 1 on the way.
    virtual void finish() { apply(1); }

    bool step(float dt) final;

protected:
    explicit TimedAction(float seconds);

    // Overrides call this one first.
    void onStart() override { elapsed_ = 0; }

private:
    float duration_;
    double elapsed_ = 0;
};

}  // namespace engine
