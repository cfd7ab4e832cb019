// The coin shop: three offers, paid by watching one, two or three videos. The coins fly to the opener's
// "AtlasLabel_coin".
#pragma once

#include <array>

#include "shell/player/uiData.h"
#include "shell/ui/LayerBase.h"

class LayerLevelShop : public LayerBase {
public:
    bool init() override;

private:
    static constexpr int kOfferCount = 3;
    // The videos that each offer needs. The saves keep the count towards each.
    static constexpr const auto& VideMax = uiData::videosPerCoinOffer;

    void BtBuyItemByVideo(int offer);
    // Each offer's videos count towards it as they are watched.
    void RewardVideoLogic();
    void countVideo(int offer);
    void ShowAddCoin(int offer);
    void updateShowData();
    void BtExitLogic() { close(); }

    engine::Button& offerButton(int offer) const { return button(offer + 1); }

    std::array<int, kOfferCount> shopCoinsData = {};
};
