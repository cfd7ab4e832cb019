// How a screen or dialog asks for another scene. The loading screen makes every change of scene after the home
// screen, and it stands above all that asks for one (it builds the maps and the level), so it answers here: it sets
// itself as the game is linked, before anything runs.
#pragma once

#include <optional>

#include "engine/scene/Transitions.h"

namespace engine {
class Node;
}

enum class SceneId { WorldMap = 2, Level = 3, ChallengeMap = 4, FestivalMap = 5 };

class SceneChange {
public:
    using GoTo = void (*)(SceneId target, std::optional<engine::TransitionKind> transition);
    using LoadPictures = engine::Node* (*)();

    // The loading screen's own two operations.
    static bool answerWith(GoTo goTo, LoadPictures loadPictures);

    // Opens the loading screen, which then changes to the target.
    static void gotoScene(SceneId target,
                          std::optional<engine::TransitionKind> transition = engine::TransitionKind::FadeBlack);

    // A node that holds the loading screen's pictures, for a dialog that leads to it without a transition, in which
    // they would be handed over.
    static engine::Node* loadPictures();
};
