// The bird house: a wide room over the world map, which the player furnishes with feathers.
#pragma once

#include <memory>

#include "engine/ui/ScrollView.h"
#include "shell/ui/Flights.h"
#include "shell/ui/LayerBase.h"

class LayerBirdHouse : public LayerBase {
public:
    // Set once the suit screen has been closed: from then on the room follows the chosen bird. It is left set, since
    // re-applying the bird on show does nothing.
    static inline bool needModifyShowBird = false;

    static engine::Scene* createScene();
    bool init() override;
    void update(float /*dt*/) override { updateShowData(); }

    // What the menu buttons do.
    void BtLogicBack();
    void BtLogicShop();
    void BtLogicPlay();
    void BtLogicDress();
    // Enough feathers for a bird, and a bird still to buy.
    static bool checkCanBuyBird();

private:
    // "Button_N".
    enum MenuButton { BackButton, ShopButton, PlayButton, SuitButton };

    bool acceptsButtons() const override { return !isBusy_; }

    void loadRoom();
    void ShowLayerNews();
    void showMovedIn(bool movedIn);
    void updateShowData();
    void modifyShowBird(int bird);
    void modifyShowProps();
    void modifyShowPropPic(int prop);
    void modifyHouseXPos();

    // Buys the next prop.
    void menuBuyCallback();
    void revealProp();
    void RewardShowLayerGift();

    // These belong to rootNode.
    engine::ScrollView* room_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* hand_ = nullptr;
    engine::Node* bird_ = nullptr;

    int shownBird_ = -1;
    int shownProps_ = 0;  // One behind those bought while a purchase is being celebrated.
    bool isBusy_ = false;
    std::shared_ptr<OwedReward> giftDebt_;
};
