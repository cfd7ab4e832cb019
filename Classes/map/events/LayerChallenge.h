// The challenge map: a page of twelve extra levels for each unlocked crop, and on each page a box that opens once all
// twelve have three stars. It shows over the world map, or as a scene of its own after one of its levels.
#pragma once

#include "dialogs/Rewards.h"
#include "engine/ui/PageView.h"
#include "shell/ui/LayerBase.h"

class LayerChallenge : public LayerBase, public MapActions {
public:
    static engine::Scene* createScene();
    // How many pages the player has.
    static int pageCount();

    bool init() override;
    void update(float) override { updateShowData(); }

    void ShowLayerShop();
    // Its own dialogs ask only for the shop; the gifts of its boxes show over the map that it was opened over.
    void openShop() override { ShowLayerShop(); }
    void ShowLayerRequestChallenge(int level);
    // Nothing in the game calls these two.
    void ShowLayerBuyPower(int powerUp);
    // Shows the page, with the arrows that lead on from it.
    void modifyLRbt(int page);

private:
    enum MenuButton { ShopButton, BackButton, LeftButton, RightButton };

    bool acceptsButtons() const override { return !isBoxOpening_; }

    void addPage(int page);
    void EndOfBgAni();
    void updateShowData();
    void turnPage(int by);
    void menuItemsLvCallback(int level);
    void menuBoxCallback(int page);
    // The gift of a page's box, drawn and owed as the box was tapped.
    void ShowLayerGift(const GoodsPairs& gift, std::shared_ptr<OwedReward> debt);
    void ShowFullAd();
    // Until the background has come in.
    void HideItems();
    void gotoSceneMap();

    struct Box {
        engine::Button* button;
        engine::RefPtr<engine::Timeline> timeline;
    };

    engine::PageView* pages_ = nullptr;
    std::vector<engine::Button*> levelButtons_;  // By level.
    std::vector<Box> boxes_;                     // By page.
    bool isBoxOpening_ = false;
};
