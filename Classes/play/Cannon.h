// The cannon as it is seen: its barrel and base, the dog beside it, its super-fever glow and the count of moves.
// What is loaded in it belongs to the play layer.
#pragma once

#include "engine/ui/Label.h"
#include "play/PlayTypes.h"
#include "rules/BubbleKind.h"
#include "shell/animation/ObjAni.h"

// The barrel, the base and the dog.
class BatteryTop : public engine::Node {
public:
    // Loads the pictures of the dog that the next level's cannon will show.
    static void preloadPictures();

    bool init() override { return initSprite(); }
    // Builds the barrel, the base and the dog afresh.
    bool initSprite();

    void setTopRotation(float degrees) { top_->setRotation(degrees); }
    void ChangePaoTopSkin(int skin);

    void touchDown();
    void touchUp();
    void shootFruitAction();

    // These two wait for the dog to finish what it is doing.
    void DogWinHappy() { dog_->addAnimation("dog_win", true); }
    void DogFailLose() { dog_->addAnimation("dog_fail", true); }
    void DogNormal();
    void DogShowGlasses();

private:
    void rebound(engine::TimedAction* squash);

    ObjAni* top_ = nullptr;
    ObjAni* base_ = nullptr;
    ObjAni* dog_ = nullptr;
    engine::Node* glasses_ = nullptr;
};

// A glow round the barrel, in the colour of the loaded bubble.
class SuperFeverEffect : public engine::Node {
public:
    SuperFeverEffect() { startParticleSystem(BubbleColor::None); }
    void startParticleSystem(BubbleColor color);
};

// What the cannon does at a touch or a shot.
enum class BatteryType { TouchDown = 0, TouchUp = 1, FruitShot = 2 };

class Cannon {
public:
    // `root` is the play screen.
    void init(engine::Node& root);

    // Where the loaded bubble stands.
    engine::Vec2 getBubbleWorldPos() const { return position_; }
    BatteryTop& getTop() const { return *top_; }
    engine::Label& getMovesLabel() const { return *movesLabel_; }

    void aim(float degrees);
    // The dog braces itself for as long as the player holds a valid aim.
    void setBraced(bool braced);
    void playBatteryActionWithType(BatteryType type);
    void playShoot() { playBatteryActionWithType(BatteryType::FruitShot); }

    void ChangePaoTopSkin(int skin) { top_->ChangePaoTopSkin(skin); }
    void DogWinHappy() { top_->DogWinHappy(); }
    void DogFailLose() { top_->DogFailLose(); }
    void DogNormal() { top_->DogNormal(); }
    void DogShowGlasses() { top_->DogShowGlasses(); }

    void setFever(FeverMode mode) { feverEffect_->setVisible(mode == FeverMode::SuperFever); }
    void setBubbleColor(BubbleColor color);
    void setBubbleCount(int moves);

private:
    BatteryTop* top_ = nullptr;
    SuperFeverEffect* feverEffect_ = nullptr;
    engine::Label* movesLabel_ = nullptr;
    engine::Vec2 position_;
    bool stillClick = false;
};
