// Asking for a rewarded video, and collecting its outcome. Dialogs get both through LayerBase.
//
// An outcome pays only the one who asked for it, and only while it still waits: a dialog stops waiting as it closes,
// and the outcome of a video that it asked for is then dropped, so that no dialog opened later is paid by it.
#pragma once

#include <cstdint>
#include <string_view>

#include "bridge/RewardVideoId.h"
#include "engine/scene/Node.h"
#include "shell/ui/Screen.h"

namespace RewardVideoPoll {

// A dialog or the play layer, for as long as it may be paid for a video.
class Asker {
public:
    Asker();
    ~Asker() { stopWaiting(); }
    Asker(const Asker&) = delete;
    Asker& operator=(const Asker&) = delete;

    // False when the host has no video. The analytics event, if one is named, is sent only when it has.
    bool request(RewardVideoId id, std::string_view event = {});
    // For every frame: true once for each video of this id that it asked for and that was watched to its end. The
    // outcome of another id is left for whoever asked for it.
    bool take(RewardVideoId id);
    // Becomes the one that waits for a video of this id that was handed on (requestHandedOn), if there is one.
    void takeOver(RewardVideoId id);
    // Nothing that it asked for pays anyone any more.
    void stopWaiting();

private:
    uint64_t number_;
};

// For a screen that is leaving as it asks: the next asker to take it over is paid instead.
bool requestHandedOn(RewardVideoId id, std::string_view event = {});

void showNoVideoNotice(engine::Node& parent, engine::Vec2 position = kScreenCenter, int z = kDialogZ);

// The host's answer, on the engine thread. It is kept for the one that waits for it, and dropped if nobody does.
void arrive(bool success, RewardVideoId id);

}  // namespace RewardVideoPoll
