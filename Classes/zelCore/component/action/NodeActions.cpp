/*
 * Supplies timed actions for tinting, for a turn as seen from a circling camera, and for setting
 * shader uniforms. The first two compute each step from values fixed beforehand, not from the step
 * before, so rounding errors do not build up. The uniform actions look up the target's shader anew
 * at each step.
 */
#include "zelCore/component/action/NodeActions.h"

#include "engine/actions/Custom.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "zelCore/particles/ParticleSystemExtend.h"
#include "zelCore/ui/UIBase.h"

namespace cc {

using namespace engine;

namespace {

// The first type that matches decides, even when its shader is null; the later ones are then not
// tried.
Shader* shaderOf(const Node& node) {
    if (const auto* element = dynamic_cast<const UIBase*>(&node)) return element->getBaseGLProgramState();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getShader();
    if (const auto* figure = dynamic_cast<const skeleton::SkeletonNode*>(&node)) return figure->getShader();
    if (const auto* effect = dynamic_cast<const ParticleSystemExtend*>(&node)) return effect->getGLProgramState();
    return nullptr;
}

// Clamping comes before the cast, because a float outside the byte's range has no defined
// conversion. Channel 250 with a delta of 20 at progress 0.5 gives 260, and so 255.
uint8_t shifted(uint8_t channel, int delta, float progress) {
    return static_cast<uint8_t>(std::clamp(std::round(channel + static_cast<float>(delta) * progress), 0.0f, 255.0f));
}

}  // namespace

TimedAction* tintBy(float seconds, int red, int green, int blue) {
    return act::custom(seconds, [=](Node& node) {
        return [=, from = node.getColor()](Node& node, float t) {
            node.setColor({shifted(from.r, red, t), shifted(from.g, green, t), shifted(from.b, blue, t)});
        };
    });
}

TimedAction* orbitCamera(float seconds, float radius, float deltaRadius, float angleZ, float deltaZ, float angleX,
                         float deltaX) {
    return act::custom(seconds, [=](Node&) {
        return [=](Node& node, float t) {
            const float distance = radius + deltaRadius * t;
            if (distance == 0) return;
            const float side = distance > 0 ? 1.0f : -1.0f;
            const float swing = toRadians(angleZ + deltaZ * t);
            const float roll = toRadians(angleX + deltaX * t);
            // A unit vector towards the camera; of the distance only the sign is used. With z
            // angle 30, x angle 0 and a positive distance it is (0.5, 0, 0.87), which turns the
            // node by -30 about y. A negative distance flips the vector and gives 150. The node's
            // own plane rotation is passed through unchanged.
            const Vec3 eye{side * std::sin(swing) * std::cos(roll), side * std::sin(swing) * std::sin(roll),
                           side * std::cos(swing)};
            node.setRotation3D({toDegrees(std::asin(eye.y)), -toDegrees(std::atan2(eye.x, eye.z)), node.getRotation()});
        };
    });
}

void ShaderUniformFloatChangeTo::apply(float progress) {
    if (Shader* shader = shaderOf(target())) shader->setUniform(name_, mix(from_, to_, progress));
}

void ShaderUniformVec4Change::apply(float) {
    if (Shader* shader = shaderOf(target())) shader->setUniform(name_, value_);
}

}  // namespace cc
