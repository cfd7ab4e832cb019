#include "shell/ui/SceneChange.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace {

// Constant, so that they are set however the program orders its start-up.
constinit SceneChange::GoTo goToScene = nullptr;
constinit SceneChange::LoadPictures loadScenePictures = nullptr;

// A program without the loading screen cannot go on from here.
void requireAnswer(bool answered) {
    if (answered) return;
    engine::log::error("no loading screen is linked to change scenes");
    std::abort();
}

}  // namespace

bool SceneChange::answerWith(GoTo goTo, LoadPictures loadPictures) {
    goToScene = goTo;
    loadScenePictures = loadPictures;
    return true;
}

void SceneChange::gotoScene(SceneId target, std::optional<engine::TransitionKind> transition) {
    requireAnswer(goToScene != nullptr);
    goToScene(target, transition);
}

engine::Node* SceneChange::loadPictures() {
    requireAnswer(loadScenePictures != nullptr);
    return loadScenePictures();
}
