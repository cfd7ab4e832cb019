// A pack of coins and boosters, for a video.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerShopBoosters : public LayerBase {
public:
    bool init() override;

    // Keeps a video's outcome for the pack to collect.
    static void onRewardVideoAdResult(bool success, RewardVideoId id) { RewardVideoPoll::arrive(success, id); }
    static void gotoSceneMap();
    // Grants the pack, as a watched video does.
    void ToContinueLiveSuccess() { ShowAddCoin(); }

private:
    void BtBuyItemByVideo();
    void RewardVideoLogic();
    // Grants the pack and saves.
    void ShowAddCoin();
};
