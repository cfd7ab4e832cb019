// Changes the scene, with the game's standard length of transition.
#pragma once

#include <optional>

#include "engine/scene/Director.h"
#include "engine/scene/Transitions.h"

namespace TransitionEffect {

inline constexpr float kSeconds = 0.5f;

// Directly when there is no kind.
inline void replaceScene(engine::Scene* scene,
                         std::optional<engine::TransitionKind> kind = engine::TransitionKind::FadeBlack) {
    engine::Director::get().replaceScene(scene, kind ? engine::createTransition(*kind, kSeconds) : nullptr);
}

}  // namespace TransitionEffect
