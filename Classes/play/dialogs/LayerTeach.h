// One step of the tutorial. It dims the screen round a hole, and lets touches through only where it points.
#pragma once

#include <vector>

#include "shell/ui/LayerBase.h"

// Each is the number of its node file. Those up to Switch form a chain, in which uiData::teachIndex is the one due.
struct TeachStep {
    enum : int {
        FirstShot = 1,
        ChooseLongLine = 2,
        StartWithLongLine = 3,
        BankShot = 4,
        Undo = 5,
        Rainbow = 6,
        OpenHarvest = 7,
        CollectHarvest = 8,
        ChooseSwitch = 9,
        StartWithSwitch = 10,
        Switch = 11,

        // Cards that introduce a bubble.
        Fox = 14,
        Bomb = 15,
        WaterWheel = 16,
        Chameleon = 17,
        Frog = 18,
        Tornado = 19,
        Straw = 20,
        Mud = 21,

        BirdHouse = 22,
    };
};

class LayerTeach : public LayerBase {
public:
    // Where a touch goes through to what lies below, in the world: one for each step up that has a hole to press.
    // A step that leaves takes all of them with it.
    static inline std::vector<engine::Rect> vecTouchRects;

    // Null when the step cannot be built.
    static LayerTeach* create(int step);
    // Null, opening nothing, while another step is up on `parent`.
    static LayerTeach* open(engine::Node& parent, int step);
    // The step that is up on `parent`, or null.
    static LayerTeach* on(engine::Node& parent);

    explicit LayerTeach(int step) : step_(step) {}
    bool init() override;

    int getStep() const { return step_; }
    // The tip of the pointing finger. Null on a card.
    engine::Node* getFinger() const { return finger_; }

    // Closes the step and, if it was the one due, moves the chain on. It does not save.
    void SkipToNextTeach();
    // "Button_Continue" hands it its lift.
    virtual void menuContinueCallback(engine::Ref* /*sender*/, engine::TouchEvent type) {
        if (type == engine::TouchEvent::Ended) SkipToNextTeach();
    }
    // Takes the step away at the lift, without moving the chain on. No button is bound to it.
    void menuItemsCallback(engine::Ref* /*sender*/, engine::TouchEvent type) override {
        if (type == engine::TouchEvent::Ended) close();
    }

    void onExit() override;

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    engine::Node& clipTo(engine::Node& stencil, engine::Node& content, bool inverted);

    int step_;
    engine::Node* finger_ = nullptr;
};
