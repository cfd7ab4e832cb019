// The small effects that every screen uses. The default arguments are the game's standard look.
#pragma once

#include <functional>
#include <string_view>

#include "engine/timeline/Timeline.h"

namespace uiTools {

// Grows the node from `from` to its full size.
void uiOpenEffect(engine::Node& node, std::function<void()> then = {}, float seconds = 0.4f,
                  engine::Vec2 from = {0.3f, 0.3f});
void uiExitEffect(engine::Node& node, std::function<void()> then, float seconds = 0.4f, engine::Vec2 to = {0.1f, 0.1f});
// Dips and bounces back to full size. A mirrored node stays mirrored.
void uiButtonPressedEffect(engine::Node& node, std::function<void()> then = {}, float seconds = 0.3f,
                           engine::Vec2 pressed = {0.9f, 0.9f});
// Swells to `factor` times `base` and settles at `base`, taking `seconds` each way.
void NodeJumpAction(engine::Node& node, float seconds = 0.2f, float factor = 1.2f, float base = 1);

// Depth-first, starting with `root`, which may be null. For a node that must be there, use Node::require().
engine::Node* seekNodeByName(engine::Node* root, std::string_view name);

// Runs the file's whole timeline on an instance of that file.
engine::Timeline& playTimeLineAni(engine::Node& node, std::string_view file, bool loop);
// Shows one still of a picture chooser.
engine::Timeline& playTimeLineAni(engine::Node& node, std::string_view file, int picture);

// Particles that remove themselves when they are spent: inside the node, from its centre, or beside it in its parent.
void playPaticeChildTo(engine::Node& node, std::string_view file, engine::Vec2 offset = {});
void playPaticePosTo(engine::Node& node, std::string_view file, engine::Vec2 offset = {});

// To the centre of the new parent. What runs on the node carries on.
void moveNodeToNodeChild(engine::Node& node, engine::Node& newParent, int zOrder);
void movePositionTo(engine::Node& node, const engine::Node& other);
// The seconds that a walk between the two points should take.
float getMoveTime(engine::Vec2 from, engine::Vec2 to);

// Pays `amount` coins as they land (see Flights.h). `target`, which may be null, jumps at each landing.
void AddCoinFlyEffect(int amount, engine::Node& parent, engine::Node* target, engine::Vec2 from, engine::Vec2 to);

}  // namespace uiTools
