// A pop-up that slides in from the top over a dimming mask, and keeps touches and keys from what lies behind it.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

class Popup : public engine::Layer {
public:
    // With a hidden, dark mask.
    static Popup* create();
    static Popup* createWithMask(bool maskVisible, engine::Color color, uint8_t opacity);
    bool initWithMask(bool maskVisible, engine::Color color, uint8_t opacity);

    // Without an action, each uses its default one.
    void show(engine::Node& parent, int zOrder, engine::TimedAction* action = nullptr);
    void close(engine::TimedAction* action = nullptr);

    virtual void onShow();
    virtual void onClose();
    virtual void onBeforeShow();
    // Null shows, or closes, the pop-up at once.
    virtual engine::TimedAction* getDefaultShowAction();
    virtual engine::TimedAction* getDefaultCloseAction();

    void onEnterTransitionDidFinish() override;
    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onKeyReleased(engine::Key key);

    engine::RefPtr<engine::ColorLayer> maskLayer;
    bool closeOnBack = false;
    std::function<void()> showCallback;
    std::function<void()> closeCallback;
    // A touch in this rectangle, in world space, is reported and goes on to what lies behind.
    bool passThroughEnabled = false;
    engine::Rect passThroughRect{{-1, -1}, {0, 0}};
    std::function<void()> passThroughCallback;
};
