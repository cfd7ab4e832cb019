/*
 * Shows the room as furnished so far and sells its next prop at a marker that moves from one prop
 * to the next. A purchase is paid and saved at once through HouseRules, while shownProps_ catches
 * up only when the cheer animation ends and revealProp() runs; the last prop then leads to the
 * gift dialog. isBusy_ turns the buttons off, through acceptsButtons(), during the first-visit
 * sweep, the cheer and the scroll. The suit screen changes the bird through uiData, and
 * updateShowData() picks that up.
 */
#include "map/house/LayerBirdHouse.h"

#include <fmt/format.h>

#include "bridge/HostBridge.h"
#include "dialogs/LayerGiftRewards.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/LoadingBar.h"
#include "map/house/HouseRules.h"
#include "map/house/LayerBirdDress.h"
#include "map/house/LayerBirdNews.h"
#include "shell/animation/ObjAni.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kPropCount = uiData::kHousePropCount;
constexpr float kBirdScale = 0.3f;

// The room is larger than any screen, and opens on its middle.
constexpr float kRoomStartX = -440;
constexpr float kRoomShortScreenY = -110;
constexpr int kRoomSpareHeight = 320;
constexpr int kTallScreenSpare = 99;

// How far inside the screen's edge a scroll brings the marker.
constexpr float kMarkerMargin = 200;
constexpr float kScrollSeconds = 0.6f;

GoodsPairs fullHouseGift() {
    return {SkillId::LongLine, 3, SkillId::Rainbow, 3, GoodType::CoinSack, 9999};
}

Node& propIn(Node& room, std::string_view group, int prop) {
    // Props count from 0 in code and from 1 in the scene: prop 0 is node prop_1.
    return room.require(group).require(fmt::format("prop_{}", prop + 1));
}

Button& propButton(Node& room, int prop) {
    return room.require<Button>(fmt::format("Button_{}", prop + 1));
}

}  // namespace

Scene* LayerBirdHouse::createScene() {
    return sceneWith(create<LayerBirdHouse>());
}

bool LayerBirdHouse::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_birdhouse.csb");
    topGroup().shift(spare::height());
    bindButtons(topGroup(), {[this] { BtLogicBack(); }, [this] { BtLogicShop(); }, [this] { BtLogicPlay(); },
                             [this] { BtLogicDress(); }});
    // The label is one above the ID: ID 6 reads as 7, while BtLogicPlay() passes 6 on.
    showNumber(button(PlayButton), "AtlasLabel_lv", uiData::getLastPlayableMapID() + 1);

    loadRoom();
    showMovedIn(uiData::isShowHouse != 0);
    if (uiData::isShowHouse == 0) ShowLayerNews();
    updateShowData();
    scheduleUpdate();
    return true;
}

// --- The room

void LayerBirdHouse::loadRoom() {
    const auto spareHeight = static_cast<int>(spare::height().y);
    // A spare height of 400 gives (400 - 320) / 2 = 40. At 99, integer division gives -221 / 2 =
    // -110, the very value used for shorter screens, so the two cases meet without a jump.
    const int centredY = (spareHeight - kRoomSpareHeight) / 2;
    room_ = &rootNode->require<ScrollView>("ScrollView_house");
    room_->setContentSize(spare::screen());
    room_->getInnerContainer().setPosition(
        {kRoomStartX, spareHeight < kTallScreenSpare ? kRoomShortScreenY : static_cast<float>(centredY)});

    bird_ = &room_->require("ProjectNode_bird");
    // shownBird_ is still -1, so this first call swaps the scene's own bird node for the chosen
    // bird's.
    modifyShowBird(uiData::birdID);

    marker_ = &room_->require("ProjectNode_effect");
    uiTools::playTimeLineAni(*marker_, "Node_house_Item_Effect.csb", true);
    bindButton(marker_->require<Button>("Button_buy"), [this] { menuBuyCallback(); });
    hand_ = &marker_->require("ProjectNode_click");
    uiTools::playTimeLineAni(*hand_, "Node_Click2.csb", true);
    hand_->setVisible(uiData::birdFeather >= house::kBirdPrice && uiData::houseOpenIndex == 0);

    for (int prop = 0; prop < kPropCount; ++prop) onClick(propButton(*room_, prop), nullptr);
    shownProps_ = uiData::houseOpenIndex;
    modifyShowProps();
}

// On the first visit the room lies under dust, which is swept away once the news is read.
void LayerBirdHouse::ShowLayerNews() {
    // The buttons stay off until the dust is gone. isShowHouse is set and saved only then, so
    // leaving the game earlier brings the news back on the next visit.
    isBusy_ = true;
    const RefPtr<Timeline> clearing =
        &uiTools::playTimeLineAni(room_->require("ProjectNode_clear"), "res/ui_decorate/Node_ani_clear.csb", true);
    clearing->play("animation0", true);
    openDialog<LayerBirdNews>(*this)->setEndAniCallFunc([this, clearing] {
        clearing->play("animation1", false);
        clearing->setLastFrameCallback([this] {
            isBusy_ = false;
            uiData::isShowHouse = 1;
            showMovedIn(true);
            uiRms::writeRMS();
        });
    });
}

void LayerBirdHouse::showMovedIn(bool movedIn) {
    room_->require("ProjectNode_clear").setVisible(!movedIn);
    room_->require("Carpet").setVisible(movedIn);
    room_->require("Node_bird_pos").setVisible(movedIn);
}

void LayerBirdHouse::updateShowData() {
    if (needModifyShowBird) modifyShowBird(uiData::birdID);
    showNumber(topGroup(), "AtlasLabel_coin", uiData::getCoins());
    showNumber(topGroup(), "AtlasLabel_bird_coin", uiData::birdFeather);
    auto& bar = topGroup().require<LoadingBar>("LoadingBar_gift");
    // Counted by shownProps_, so the bar moves as the prop appears and not at the payment.
    bar.setPercent(static_cast<float>(shownProps_) * 100 / kPropCount);
    bar.require<AtlasLabel>("AtlasLabel_num").setString(fmt::format("{}/{}", shownProps_, kPropCount));
    button(SuitButton).require("Sprite_point").setVisible(checkCanBuyBird());
}

void LayerBirdHouse::modifyShowBird(int bird) {
    // Called every frame once needModifyShowBird is set, so an unchanged bird has to return before
    // any node is rebuilt.
    if (std::exchange(shownBird_, bird) == bird) return;
    bird_->removeFromParent();
    bird_ = loadNode(house::birdFile(bird));
    bird_->setScale(kBirdScale);
    room_->require("Node_bird_pos").addChild(bird_);
    uiTools::playTimeLineAni(*bird_, house::birdFile(bird), true).play(house::kBirdAwakeClip, true);
}

void LayerBirdHouse::modifyShowProps() {
    for (int prop = 0; prop < kPropCount; ++prop) {
        // With shownProps_ at 3, props 0 to 2 stand in the room, prop 3 shows in its black version
        // and later ones are hidden.
        propIn(*room_, "Node_props", prop).setVisible(prop < shownProps_);
        propIn(*room_, "Node_props_black", prop).setVisible(prop == shownProps_);
    }
    marker_->setVisible(shownProps_ < kPropCount);
    if (!marker_->isVisible()) return;
    uiTools::movePositionTo(*marker_, propButton(*room_, shownProps_));
    modifyShowPropPic(shownProps_);
}

void LayerBirdHouse::modifyShowPropPic(int prop) {
    marker_->require<Sprite>("Image_prop").setPicture(fmt::format("res/ui_decorate/xk_{}.png", prop + 1));
}

// Scrolls to the marker if it is off the screen.
void LayerBirdHouse::modifyHouseXPos() {
    const float screenX = marker_->getWorldPosition().x;
    const float width = room_->getContentSize().width;
    if (screenX >= 0 && screenX <= width) return;

    Node& inner = room_->getInnerContainer();
    const float wantedX = screenX < 0 ? kMarkerMargin : width - kMarkerMargin;
    // Example: in a view 700 wide with an inner container 1600 wide, a marker at 1200 that is off
    // to the right wants 500, so x = 500 - 1200 = -700, within the limits -900 and 0. The limits
    // keep the room's edges from entering the view, and need a room at least as wide as the view.
    const float x = std::clamp(wantedX - marker_->getPosition().x, width - inner.getContentSize().width, 0.0f);
    isBusy_ = true;
    room_->stopAutoScroll();
    inner.runAction(act::sequence(act::moveTo(kScrollSeconds, {std::trunc(x), inner.getPosition().y}),
                                  act::call([this] { isBusy_ = false; })));
}

// --- Buying

void LayerBirdHouse::menuBuyCallback() {
    if (!house::canBuyProp()) {
        ObjEffectExp::ShowExpAni(*this, EffectKind::NotEnoughFeathers, 1, kScreenCenter);
        return;
    }
    // The purchase that furnishes the house saves its gift with it.
    if (uiData::houseOpenIndex == kPropCount - 1) giftDebt_ = oweInEverySave(rewardsIn(fullHouseGift()));
    // Comes after the debt is recorded, since buyProp() writes the save. canBuyProp() passed
    // above, so the result needs no check.
    house::buyProp();
    HostBridge::trackEvent("Sofa_use");
    playSound(SoundEffect::CollectSuccess);
    // Stays set until revealProp(), so a second purchase can't start while shownProps_ is one
    // behind.
    isBusy_ = true;
    marker_->setVisible(false);
    hand_->setVisible(false);

    auto* cheer = create<ObjAni>(AniKind::Welldone);
    cheer->setScale(0.5f);
    cheer->setPosition(marker_->getPosition());
    room_->addChild(cheer, kDialogZ);
    cheer->setAnimation("animation0", false);
    cheer->setCompleteListener([this, cheer] {
        revealProp();
        cheer->removeFromParent();
    });
}

void LayerBirdHouse::revealProp() {
    isBusy_ = false;
    // Takes the old count as the index of the new prop: at 4, node prop_5 is revealed and five
    // props then count as shown.
    Node& prop = propIn(*room_, "Node_props", shownProps_++);
    prop.setScale(0.1f);
    prop.runAction(act::scaleTo(0.3f, 1));
    // Moves the marker to the next prop first, as modifyHouseXPos() measures from the marker.
    modifyShowProps();
    if (house::isFurnished()) {
        RewardShowLayerGift();
    } else {
        modifyHouseXPos();
    }
}

void LayerBirdHouse::RewardShowLayerGift() {
    // Hands the debt over to the dialog, together with the same goods that were recorded as owed.
    openDialog<LayerGiftRewards>(*getParent(), mapActions(), fullHouseGift(), std::move(giftDebt_));
}

// --- The menu

bool LayerBirdHouse::checkCanBuyBird() {
    return house::canBuyBird();
}

void LayerBirdHouse::BtLogicBack() {
    HostBridge::trackEvent("Back_to_map");
    mapActions().showHouseBird();
    close();
}

void LayerBirdHouse::BtLogicShop() {
    mapActions().openShop();
}

void LayerBirdHouse::BtLogicPlay() {
    HostBridge::trackEvent("Back_to_level");
    mapActions().openLevelRequest(uiData::getLastPlayableMapID());
}

void LayerBirdHouse::BtLogicDress() {
    openDialog<LayerBirdDress>(*getParent(), mapActions());
}
