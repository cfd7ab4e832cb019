// The framework's settings: its reference sizes, and where its data files lie.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "zelCore/SingletonT.h"

namespace cc {

struct GlobleConfig : SingletonT<GlobleConfig> {
    // One of the formats below, with a plain name in place of its "%s".
    static std::string pathFor(std::string format, std::string_view name) {
        constexpr std::string_view kSlot = "%s";
        if (const size_t at = format.find(kSlot); at != std::string::npos) format.replace(at, kSlot.size(), name);
        return format;
    }

    engine::Size cellSize{60, 60};
    engine::Size pageSize{854, 480};    // Of a paged strip.
    engine::Size designSize{854, 480};  // The screen that UI data is laid out for.
    engine::Vec2 sceneLayerPosition{427, 240};
    engine::Size tallScreenSize{1125, 2436};

    std::string vfsFormat = "vfs/%s";
    std::string actorFormat = "ANIMATION/%s.actor";
    std::string spineActionFormat = "ANIMATION/%s.sp";
    std::string sceneFormat = "Scene/%s.sc";
    std::string spineJsonFormat = "EFFECT/%s.json";
    std::string spineAtlasFormat = "EFFECT/%s.atlas";
    std::string atlasMapPath = "EFFECT/atlas.map";
    std::string atlasTestFormat = "EFFECT/%s.atlasTest";
    float configScale = 1;

    // Two switches and three numbers that the framework keeps for its editor's data; the game sets none of them.
    bool firstSwitch = false;
    int32_t firstNumber = 0;
    bool secondSwitch = false;
    int64_t wideNumber = 0;
    int32_t secondNumber = 0;
};

}  // namespace cc
