// A running scene for benchmarks to fill.
#pragma once

#include "benchmarks/Floor.h"
#include "engine/scene/Director.h"

namespace bench {

inline engine::Scene& startScene() {
    auto* scene = engine::create<engine::Scene>();
    engine::Director& director = engine::Director::get();
    director.setScreenSize(kScreen);
    director.replaceScene(scene);
    director.update();
    return *scene;
}

}  // namespace bench
