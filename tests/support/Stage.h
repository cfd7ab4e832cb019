// A running scene to put nodes in, and the means to let time pass and to touch it.
#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"

namespace test {

inline void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::get().update();
}

// Makes a new T the running scene. It takes one frame.
template <class T = engine::Scene>
T& startScene() {
    T* scene = engine::create<T>();
    engine::Director::get().replaceScene(scene);
    runFrames(1);
    return *scene;
}

template <class T = engine::Node, class... Args>
T& addTo(engine::Node& parent, Args&&... args) {
    T* child = engine::create<T>(std::forward<Args>(args)...);
    parent.addChild(child);
    return *child;
}

inline void tapAt(engine::Vec2 point) {
    engine::InputDispatcher::get().touchBegan(point);
    engine::InputDispatcher::get().touchEnded(point);
}

}  // namespace test
