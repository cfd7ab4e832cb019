// The screen round the board, as the board sees it: what the board tells it has happened, and what it asks of it.
// The board is given one as it is set up; its bubbles reach it through the board.
#pragma once

#include <functional>
#include <string_view>

#include "board/bubbles/BubbleSprite.h"
#include "engine/actions/Action.h"
#include "shell/animation/ObjAni.h"

class Fox;

class BoardListener {
public:
    // How the count of turns in a row with a pop changed.
    enum class ComboChange {
        Advanced,   // The turn's first pop.
        Broken,     // A turn ended without one: the count is back to 0.
        TakenBack,  // An undo took back a turn.
    };
    // The steps of bonus time that the screen plays.
    enum class BonusStep { ClearCannon, Announce, LoadFruit, FireFruit };

    // --- What happened on the board.

    // The board has stood in and the power-ups have fired: the player may take the first shot.
    virtual void onFirstTurnReady() = 0;
    virtual void onComboChanged(int comboCount, ComboChange change) = 0;
    // The level is won; bonus time follows.
    virtual void onLevelWon() = 0;
    virtual void onBonusStep(BonusStep step) = 0;
    // A pre-level power-up (a PowerUpId) that works on the cannon or its line has flown there.
    virtual void onPowerUpArrived(int powerUp) = 0;
    // A turn has ended with no move left.
    virtual void onGameFailed() = 0;
    // A turn has ended whose shot touched nothing of its colour.
    virtual void onMissedShot() = 0;
    virtual void addScore(int points) = 0;
    // Pays the coins at once, and shows their number.
    virtual void ShowLabelAddCoinEffect(engine::Vec2 position, int coins) = 0;
    // More moves, each with a bubble in the decks.
    virtual void grantMoves(int moves) = 0;
    // A rescued target sets off for the target icon, and arrives there.
    virtual void targetInAction() = 0;
    virtual void targetOutAction() = 0;

    // --- What the board asks of the screen.

    // Holds the board and the cannon's bubbles. Its space is the world's.
    virtual engine::Node& getStage() const = 0;
    virtual engine::Vec2 getCannonPos() const = 0;
    virtual engine::Vec2 getSwitchButtonPos() const = 0;
    virtual engine::Vec2 getMoveStepPos() const = 0;
    virtual Fox& getFox() = 0;
    // Posts `work`, which is dropped if the screen has gone by then.
    virtual void defer(std::function<void()> work) = 0;
    // `node` is a bubble or a fruit that falls to the pots. Outside the field it is destroyed instead.
    virtual void addBubbleOrFruit(engine::Node& node, engine::Vec2 position, float scale, PhysicsTag tag) = 0;

    // Effects, at world positions. "Board scale" is the size at which bubbles are drawn. `action` may be null.
    virtual void addEffect(engine::Node& node, engine::Vec2 position, engine::Action* action, float delay,
                           bool boardScale) = 0;
    // Stays until its action or its owner removes it.
    virtual void addSpineEffect(ObjAni& node, engine::Vec2 position, engine::Action* action, float rotation,
                                bool boardScale) = 0;
    // Leaves when its animation ends; `then` may be empty.
    virtual void addSpineEffect(engine::Vec2 position, ObjAni& node, std::function<void()> then = {},
                                float rotation = 0) = 0;
    virtual void removeWhenDone(ObjAni& node, std::function<void()> then = {}) = 0;
    virtual void removeLater(engine::Node& node) = 0;
    // Once, at board scale. Without a clip, the whole file plays.
    virtual void showAnimation(AniKind kind, engine::Vec2 position, std::string_view clip = {}, int variant = 0) = 0;
    virtual void showParticles(std::string_view file, engine::Vec2 position, float delay = 0) = 0;
    virtual void showLabelEffect(std::string_view word) = 0;

protected:
    ~BoardListener() = default;
};
