// An action that carries a node round a centre, at the distance that it starts from. Positive degrees are clockwise.
#pragma once

#include "board/geometry/Math.h"
#include "engine/scene/Node.h"

// The circle is fixed by where the node stands when the action starts, so one action can run from
// different places.
class CircleTo : public engine::TimedAction {
public:
    static CircleTo* create(float seconds, engine::Vec2 center, float degrees) {
        return engine::create<CircleTo>(seconds, center, degrees);
    }

    CircleTo(float seconds, engine::Vec2 center, float degrees)
        : TimedAction(seconds), center_(center), degrees_(degrees) {}

    CircleTo* clone() const override { return create(getDuration(), center_, degrees_); }
    // Turns by the opposite angle from the node's place at its own start, which need not be where
    // this action ended.
    CircleTo* reverse() const { return create(getDuration(), center_, -degrees_); }

    // Halfway through a turn of 90 degrees the node is 45 degrees clockwise of `startAngle_`.
    void apply(float progress) override {
        target().setPosition(center_ + Math::getVector(startAngle_ + degrees_ * progress) * radius_);
    }

private:
    void onStart() override {
        TimedAction::onStart();
        radius_ = center_.distanceTo(target().getPosition());
        startAngle_ = Math::getRotation(center_, target().getPosition());
    }

    engine::Vec2 center_;
    float degrees_;
    float radius_ = 0;
    float startAngle_ = 0;
};
