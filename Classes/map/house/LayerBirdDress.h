// The birds, one to a page: here they are unlocked with feathers, and one is chosen to live in the bird house.
#pragma once

#include "engine/ui/PageView.h"
#include "shell/ui/LayerBase.h"

class LayerBirdDress : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
    void update(float /*dt*/) override { updateShowData(); }

    // What the menu buttons do, and choosing an owned bird.
    void BtLogicBack();
    void BtLogicShop();
    void BtLogicLeft() { turnPage(-1); }
    void BtLogicRight() { turnPage(1); }
    void btLogicSelectBird(int bird);

private:
    // "Button_N".
    enum MenuButton { BackButton, ShopButton, LeftButton, RightButton };

    void loadPage(int bird);
    engine::Button& lockButton(int bird) const;
    void updateShowData();
    void modifyShowBts();

    void menuUnlockCallback(int bird);
    void btLogicUnlockBird(int bird);
    void turnPage(int by);

    engine::PageView* pages_ = nullptr;  // Belongs to rootNode.
    std::vector<engine::RefPtr<engine::Timeline>> birdTimelines_;
};
