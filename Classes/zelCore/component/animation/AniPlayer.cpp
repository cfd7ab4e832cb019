/*
 * Chooses between a skeleton and a frame player and wraps the one it gets in a node. The overloads
 * all end in the first one, which tries the skeleton by name before the frames by id.
 */
#include "zelCore/component/animation/AniPlayer.h"

#include "zelCore/component/animation/ClipAniPlayer.h"
#include "zelCore/component/animation/SpineAniPlayer.h"
#include "zelCore/component/editorData/SceneCommonDataManager.h"

namespace cc {

AniPlayer* AniPlayer::create(std::string_view name, const AnimationID& id) {
    BaseAniPlayer* player = SpineAniPlayer::create(name, id);
    if (!player) player = ClipAniPlayer::create(id);
    return player ? engine::create<AniPlayer>(*player) : nullptr;
}

AniPlayer* AniPlayer::create(std::string_view name, int actionId, int sequenceId, bool selfUpdate, AniPlayState state,
                             AniPlayType type) {
    // `animationId` keeps its default of -1 here, so only the name can tell which animation is
    // meant.
    return create(name, {.actionId = actionId,
                         .sequenceId = sequenceId,
                         .selfUpdate = selfUpdate,
                         .playState = state,
                         .playType = type});
}

AniPlayer* AniPlayer::create(const AnimationID& id) {
    return create(SceneCommonDataManager::getInstance().getAniFileNameByClassID(id.animationId), id);
}

}  // namespace cc
