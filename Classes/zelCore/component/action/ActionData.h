// Actions as data: the records of an action file, and the pools that hold their parameters' values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace cc {

// How a file writes the parameters of one creator id.
struct SourceActionType {
    // Any other code stands for a parameter that takes no bytes.
    enum class BaseElementType : int16_t { Int32 = 1, Int16, Hundredths, Vec2, Vec2Hundredths, Vec3, Text };

    std::string name;
    std::vector<BaseElementType> elementTypes;
};

struct ActionData {
    int id = -1;              // The creator's.
    bool hasAction = false;   // Set on a control entry's top record only.
    std::vector<int> params;  // Indices into the pools.
    std::vector<ActionData> children;
};

// An action, and how a node is set up before it runs.
struct ControlActionData {
    bool hasInitData = false;
    engine::Vec2 positionOffset;
    engine::Vec2 scale{1, 1};
    engine::Vec3 rotation3D;
    engine::Color color;
    uint8_t opacity = 255;
    ActionData action;
};

// All that has been read from action files.
struct ActionTables {
    std::vector<SourceActionType> sourceTypes;
    std::vector<ControlActionData> controls;
    std::vector<int> intPool;
    std::vector<std::string> stringPool;
    std::vector<float> floatPool;
    std::vector<engine::Vec2> vec2Pool;
    std::vector<engine::Vec3> vec3Pool;
};

}  // namespace cc
