#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(Director::get().getVisibleSize());
}

Scene* sceneWith(Node* layer) {
    auto* scene = create<Scene>();
    scene->addChild(layer);
    return scene;
}

}  // namespace engine
