// The two patterns from which most actions are made.
#pragma once

#include <optional>
#include <type_traits>

#include "engine/scene/Node.h"

namespace engine::act {

template <class Begin>
class CustomAction final : public TimedAction {
public:
    CustomAction(float seconds, Begin begin) : TimedAction(seconds), begin_(std::move(begin)) {}

    TimedAction* clone() const override { return create<CustomAction>(*this); }
    void apply(float progress) override {
        if (show_) (*show_)(target(), progress);  // It is made as the action starts.
    }

private:
    void onStart() override {
        TimedAction::onStart();
        show_.emplace(begin_(target()));
    }

    Begin begin_;
    std::optional<std::invoke_result_t<Begin&, Node&>> show_;
};

// At each start, `begin(node)` looks at the node and returns a `show(node, progress)` for that run.
template <class Begin>
TimedAction* custom(float seconds, Begin begin) {
    return create<CustomAction<Begin>>(seconds, std::move(begin));
}

// Moves the node through `path(start, progress)`. Whatever else moves the node meanwhile is added on.
template <class Path>
TimedAction* along(float seconds, Path path) {
    return custom(seconds, [path](Node& node) {
        const Vec2 start = node.getPosition();
        return [path, start, last = start, drift = Vec2{}](Node& node, float progress) mutable {
            drift += node.getPosition() - last;
            last = path(start, progress) + drift;
            node.setPosition(last);
        };
    });
}

}  // namespace engine::act
