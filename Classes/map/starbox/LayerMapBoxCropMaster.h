// The game that pays out a star box: twelve eggs hide twelve prizes, and the box's tier says how many may be cracked.
// The end callback runs at the tap on collect, as the prizes are paid, and not when the game has faded out.
#pragma once

#include <array>
#include <span>
#include <string>

#include "dialogs/Rewards.h"
#include "shell/ui/LayerBase.h"

class LayerMapBoxCropMaster : public LayerBase {
public:
    static constexpr int kEggCount = 12;

    static engine::Scene* createScene();
    bool init() override;

    // What each egg of the game being played holds, dealt anew as a game opens.
    static inline std::array<Reward, kEggCount> boxInfo;

    // A prize's amount as its label reads: up to 1000 as it is, above in thousands ("/" is a K).
    static std::string getDataNumK(int value);
    // Marks one of the entries still at 0, drawn at random. At least one must be 0.
    static void getRandIndex(std::span<int, kEggCount> marks);
    // An egg flies from `start` to `end` on `layer`, and the box lights up as it lands.
    void AddFlyEffectEgg(engine::Node& layer, engine::Vec2 start, engine::Vec2 end);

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
