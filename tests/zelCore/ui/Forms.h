// Short ways to describe forms, on a screen of the size that they are laid out for.
#pragma once

#include "tests/support/Stage.h"
#include "zelCore/ui/UIManager.h"

namespace test {

inline cc::UIManager& ui() {
    return cc::UIManager::getInstance();
}

inline engine::Scene& startDesignScreen() {
    engine::Director::get().setScreenSize({854, 480});
    return startScene();
}

// Settings that are not given read 0, except the two actions, which are absent.
using Settings = std::map<int, cc::UIManager::Value>;
using Blocks = std::map<cc::UIBlock, int16_t>;

template <class Control = cc::UIBase>
cc::UIManager::Element element(std::string name, engine::Rect rect, const Settings& settings = {}, Blocks blocks = {}) {
    using enum cc::UIBlock;
    blocks.insert({{X, rect.left()}, {Y, rect.bottom()}, {Width, rect.size.width}, {Height, rect.size.height}});
    std::vector<cc::UIManager::Value> values = {-1, -1};
    for (const auto& [position, value] : settings) {
        values.resize(std::max<size_t>(values.size(), position + 1));
        values[position] = value;
    }
    return {std::move(name), std::move(blocks), ui().addControlData(values), cc::UIManager::make<Control>};
}

// An element of a form that is shown.
template <class Control = cc::UIBase>
Control& shown(std::string_view form, std::string_view name) {
    return dynamic_cast<Control&>(*ui().getFormByName(form)->findChildByName(form, name));
}

inline engine::Vec2 worldOf(const engine::Node& node) {
    return node.convertToWorldSpace({});
}

}  // namespace test
