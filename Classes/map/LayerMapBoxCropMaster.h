// The game that pays out a star box: twelve eggs hide twelve prizes, and the box's tier says how many may be cracked.
// The end callback runs at the tap on collect, as the prizes are paid, and not when the game has faded out.
#pragma once

#include <array>

#include "dialogs/Rewards.h"
#include "shell/ui/LayerBase.h"

class LayerMapBoxCropMaster : public LayerBase {
public:
    static constexpr int kEggCount = 12;

    static engine::Scene* createScene();
    bool init() override;

    // What each egg holds.
    std::array<Reward, kEggCount> boxInfo;

private:
    void initBoxData();
    void initEgg(int egg);
    engine::Button& eggButton(int egg);
    engine::Node& prizeNode(int egg);
    int picksLeft() const;
    void updateShowData();

    void crack(int egg);
    void AddHammerEffectEgg(engine::Node& egg);
    void showBoxLight();
    void EndOfBoxLight();
    void getRewardGift();

    int picks_ = 0;             // The tier's, as the game opened: the box is reset once it is paid.
    std::vector<int> cracked_;  // in the order picked
    engine::Button* collectButton_ = nullptr;
    engine::RefPtr<engine::Timeline> boxTimeline_;
};
