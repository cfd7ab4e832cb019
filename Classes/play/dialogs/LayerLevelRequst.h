// The dialog between a map and a level: its stars, its price, the power-ups to take along and the start gift.
// A map that waits for it to close says so with setEndAniCallFunc().
#pragma once

#include <optional>

#include "shell/ui/LayerBase.h"

namespace engine {
class Sprite;
}

class LayerLevelRequst : public LayerBase {
public:
    static constexpr std::string_view kFile = "Scene_ui_map_request.csb";
    // For the video that is offered to a player who cannot pay the entry. It usually ends after the dialog has gone.
    static constexpr int kEntryVideoCoins = 2000;

    // Set by whoever changes the chosen power-ups from outside, to have their buttons repainted.
    static inline bool isBuySuccess = false;

    // The level is an index from 0 on the present map. Null when the dialog cannot be built.
    static LayerLevelRequst* create(int level);
    explicit LayerLevelRequst(int level) : level_(level) {}

    bool init() override;
    void update(float) override {
        RewardVideoLogic();
        updateShowData();
    }

    // Button 0 closes, 1 starts, 2 to 4 choose the power-ups, 5 opens the gift box.
    void menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) override;
    // Closes as button 0 does, but leaves the saves alone.
    void menuCloseCallback(engine::Ref* sender, engine::TouchEvent type) override;

private:
    // Pays for the videos that the dialog asked for.
    void RewardVideoLogic();

    // --- The look.
    void showHint();
    void showGiftBox();
    void showEntry();
    void updateShowData();
    void modifyBtPic();
    static void reloadSkillPic(engine::Sprite& sprite, int skill);

    // --- The buttons.
    // Leaving before a lesson has opened would skip it, and so all the lessons after it.
    bool acceptsButtons() const override { return hasComeIn_ || !dueTeachStep(); }
    void leave();
    void start();
    void ShowGameRun();
    void payEntry() const;
    static void BtBuyLevelByVideo();
    void togglePowerUp(int slot);
    void BtBuyPowerByVideo(int slot);
    void tapGiftBox();
    void BtBuyBoxGiftByVideo();
    void getRandGiftId();

    // --- The tutorial.
    void giveTutorialPowerUps() const;
    std::optional<int> dueTeachStep() const;
    void addTeachPower();
    void finishTeachStep(std::initializer_list<int> steps);

    void ShowLayerRate();

    int level_;
    // As the remote settings had it when the dialog opened.
    bool isFreeRound_ = false;
    bool hasComeIn_ = false;
    engine::Node* hint_ = nullptr;
    engine::RefPtr<engine::Timeline> giftTimeline_;
};
