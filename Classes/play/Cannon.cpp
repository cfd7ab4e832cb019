/*
 * Builds the cannon's animated parts and plays their reactions to aiming, touches and shots.
 * Cannon is the front for the play screen: it finds the nodes, keeps the glow turned with the
 * barrel and passes actions on to BatteryTop, which animates barrel and dog together. Cannon::init
 * has to run first, since the other methods use the parts it creates.
 */
#include "play/Cannon.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/ui/AtlasLabel.h"
#include "shell/time/DataFestival.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr float kBarrelScale = 0.8f;

ObjAni* createDog() {
    const int season = DataFestival::seasonResID;
    // Only seasons 0 and 2 have a costume; in season 1, or outside a festival, the plain dog
    // appears.
    const bool isDressedUp = DataFestival::isInFestivalMode && (season == 0 || season == 2);
    return isDressedUp ? create<ObjAni>(AniKind::PaoDogSession, season) : create<ObjAni>(AniKind::PaoDog);
}

}  // namespace

void BatteryTop::preloadPictures() {
    // The dog is made only for the loading it causes and is not kept. Sharing createDog with
    // initSprite ensures that both pick the same variant.
    createDog();
}

bool BatteryTop::initSprite() {
    dog_ = createDog();
    addChild(dog_, 0);
    DogNormal();
    glasses_ = &dog_->require("Node_glasses");
    glasses_->setVisible(false);
    ChangePaoTopSkin(0);
    return true;
}

void BatteryTop::ChangePaoTopSkin(int skin) {
    // The part is taken by reference, so base_ or top_ itself points to the new animation once the
    // old one is removed.
    const auto rebuild = [this, skin](ObjAni*& part, AniKind kind, int z) {
        if (part) part->removeFromParent();
        part = create<ObjAni>(kind, skin);
        part->setAnimation("stand", true);
        addChild(part, z);
    };
    rebuild(base_, AniKind::PaoBottom, 1);
    rebuild(top_, AniKind::PaoTou, 2);
    // Repeated for each new barrel, which does not take over the scale of the one before.
    top_->setScale(kBarrelScale);
}

void BatteryTop::rebound(TimedAction* squash) {
    // A quick second shot would otherwise leave two sequences scaling the barrel at once. The last
    // step returns it to 0.8 whatever it was interrupted at.
    top_->stopAllActions();
    top_->runAction(act::sequence(squash, act::scaleTo(0.07f, {kBarrelScale, 0.984f}),
                                  act::scaleTo(0.01f, {0.72f, kBarrelScale}), act::scaleTo(0.0166f, kBarrelScale)));
}

void BatteryTop::touchDown() {
    dog_->setAnimation("dog_hode", true);
}

void BatteryTop::touchUp() {
    // There is no squash on release, so act::sequence has to accept a null first step.
    rebound(nullptr);
    dog_->setAnimation("dog_stand", true);
}

void BatteryTop::shootFruitAction() {
    rebound(act::scaleTo(0.05f, {0.84f, 0.528f}));
    top_->setAnimation("shoot", false);
    // Queued behind the shot, so the barrel goes back to its looping stand when the shot ends. The
    // dog does the same below.
    top_->addAnimation("stand", true);
    dog_->setAnimation("dog_shoot", false);
    dog_->addAnimation("dog_stand", true);
}

void BatteryTop::DogNormal() {
    dog_->setAnimation("dog_stand", true);
    // A mood that was still waiting its turn is forgotten.
    dog_->getTimeline().setLastFrameCallback(nullptr);
}

void BatteryTop::DogShowGlasses() {
    glasses_->setVisible(true);
    uiTools::playPaticePosTo(*glasses_, "res/lizi/shengji3.plist");
}

void SuperFeverEffect::startParticleSystem(BubbleColor color) {
    // Removes the glow of the previous colour, which would otherwise stay under the new one.
    removeAllChildren();
    addChild(create<ObjAni>(AniKind::PaoTouSuper, indexOf(color)));
}

void Cannon::init(Node& root) {
    position_ = root.require("Node_Pos_Cannon").getWorldPosition();
    movesLabel_ = &root.require("Node_UI_Down").require<AtlasLabel>("AtlasLabel_move_step");
    top_ = create<BatteryTop>();
    feverEffect_ = create<SuperFeverEffect>();
    feverEffect_->setVisible(false);
    for (Node* part : std::initializer_list<Node*>{top_, feverEffect_}) {
        // A world position used as a local one, so the parts stand at getBubbleWorldPos only while
        // Node_Cannon adds no offset or scale.
        part->setPosition(position_);
        root.require("Node_Cannon").addChild(part, 1);
    }
}

void Cannon::aim(float degrees) {
    top_->setTopRotation(degrees);
    feverEffect_->setRotation(degrees);
}

void Cannon::setBraced(bool braced) {
    // Acts only on a change: true, true, false plays touching down once and letting go once, so a
    // held aim does not restart the animation.
    if (std::exchange(stillClick, braced) == braced) return;
    playBatteryActionWithType(braced ? BatteryType::TouchDown : BatteryType::TouchUp);
}

void Cannon::playBatteryActionWithType(BatteryType type) {
    switch (type) {
        case BatteryType::TouchDown: top_->touchDown(); break;
        case BatteryType::TouchUp: top_->touchUp(); break;
        case BatteryType::FruitShot: top_->shootFruitAction(); break;
    }
}

void Cannon::setBubbleColor(BubbleColor color) {
    // With nothing loaded the glow keeps its last colour.
    if (color != BubbleColor::None) feverEffect_->startParticleSystem(color);
}

void Cannon::setBubbleCount(int moves) {
    movesLabel_->setString(fmt::to_string(moves));
}
