// The physics bodies of a level. Falling things bounce off each other and the walls unheard; the contact handler
// hears of them only when they meet a pot or a pot's lid.
#pragma once

#include <span>

#include "board/bubbles/BubbleSprite.h"
#include "engine/physics/PhysicsBody.h"

namespace bodies {

engine::PhysicsBody* falling(PhysicsTag tag);
engine::PhysicsBody* wall(engine::Size size, engine::Vec2 offset);
engine::PhysicsBody* pot(engine::Size size);
engine::PhysicsBody* potTop(std::span<const engine::Vec2> outline);

inline PhysicsTag tagOf(const engine::PhysicsBody& body) {
    return static_cast<PhysicsTag>(body.getTag());
}

}  // namespace bodies
