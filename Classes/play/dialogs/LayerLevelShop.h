// The coin shop: three offers, paid by watching one, two or three videos. The coins fly to the opener's
// "AtlasLabel_coin".
#pragma once

#include <array>

#include "shell/player/uiData.h"
#include "shell/ui/LayerBase.h"

class LayerLevelShop : public LayerBase {
public:
    bool init() override;
    void update(float) override {
        RewardVideoLogic();
        updateShowData();
    }

    // Button 0 closes, buttons 1 to 3 ask for a video towards their offer.
    void menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) override;

private:
    static constexpr int kOfferCount = 3;
    // The videos that each offer needs. The saves keep the count towards each.
    static constexpr const auto& VideMax = uiData::videosPerCoinOffer;

    // Counts the videos watched towards each offer.
    void RewardVideoLogic();
    void BtBuyItemByVideo(int offer);
    void countVideo(int offer);
    void ShowAddCoin(int offer);
    void updateShowData();
    void BtExitLogic() { close(); }

    engine::Button& offerButton(int offer) const { return button(offer + 1); }

    std::array<int, kOfferCount> shopCoinsData = {};
};
