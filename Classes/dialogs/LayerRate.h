// Asks the player to rate the game in the store.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerRate : public LayerBase {
public:
    // Opens it unasked, which counts against the limits on prompts.
    static void prompt(engine::Node& opener);

    static engine::Scene* createScene();
    bool init() override;

    // "Button_N".
    enum ButtonId { CloseButton, RateButton, LaterButton };
    // On a button's lift: rating leaves the dialog open; the other two close it.
    void menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) override;
    // Removes the dialog at once.
    void uiExitAction();

private:
    static void rate();
};
