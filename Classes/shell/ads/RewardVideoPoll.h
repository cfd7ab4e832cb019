// Asking for a rewarded video, and collecting its outcome. Dialogs get both through LayerBase.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "online/RewardVideoId.h"
#include "shell/ui/Screen.h"

namespace RewardVideoPoll {

// False when the host has no video. The analytics event, if one is named, is sent only when it has.
bool request(RewardVideoId id, std::string_view event = {});
void showNoVideoNotice(engine::Node& parent, engine::Vec2 position = kScreenCenter, int z = kDialogZ);

// For every frame: true once for each video of this id that was watched to its end. The outcome of another id is left
// for whoever asked for it.
bool take(RewardVideoId id);

}  // namespace RewardVideoPoll
