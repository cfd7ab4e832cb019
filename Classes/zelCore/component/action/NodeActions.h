// The actions that only action files ask for.
#pragma once

#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/Shader.h"

namespace cc {

// Stops at the ends of each channel's range.
engine::TimedAction* tintBy(float seconds, int red, int green, int blue);

// Turns the node as it would look to a camera that circles it at `radius` points, changing by `deltaRadius` over the
// action. The z angle swings the camera away from straight ahead, and the x angle rolls the direction of that swing
// from level towards upright. Without perspective the camera's distance does not show, but its side does: below 0 it
// looks from behind, and at 0 it sits in the node and leaves the turn as it was.
engine::TimedAction* orbitCamera(float seconds, float radius, float deltaRadius, float angleZ, float deltaZ,
                                 float angleX, float deltaX);

// These reach a UI element's base shader, or the own shader of a sprite, a skeleton or an extended particle system.
// Without a shader they only take their time.

class ShaderUniformFloatChangeTo final : public engine::TimedAction {
public:
    ShaderUniformFloatChangeTo(float seconds, float from, float to, std::string name)
        : TimedAction(seconds), from_(from), to_(to), name_(std::move(name)) {}

    TimedAction* clone() const override { return engine::create<ShaderUniformFloatChangeTo>(*this); }
    TimedAction* reverse() const {
        return engine::create<ShaderUniformFloatChangeTo>(getDuration(), to_, from_, name_);
    }
    void apply(float progress) override;

private:
    float from_;
    float to_;
    std::string name_;
};

class ShaderUniformVec4Change final : public engine::TimedAction {
public:
    ShaderUniformVec4Change(std::string name, engine::ColorF value)
        : TimedAction(0), name_(std::move(name)), value_(value) {}

    TimedAction* clone() const override { return engine::create<ShaderUniformVec4Change>(*this); }
    TimedAction* reverse() const { return clone(); }
    void apply(float progress) override;

private:
    std::string name_;
    engine::ColorF value_;
};

}  // namespace cc
