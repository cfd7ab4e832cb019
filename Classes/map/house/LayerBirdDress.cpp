/*
 * Builds one page per bird, with an animated figure and a lock button, and routes a tap on that
 * button to choosing an owned bird or buying a locked one. HouseRules does the paying and saving,
 * and this screen then redraws from uiData. Counters and arrows are refreshed every frame by
 * updateShowData(), while ticks, locks and prices change only when modifyShowBts() is called. On
 * leaving, a flag tells the bird house to follow the new choice.
 */
#include "map/house/LayerBirdDress.h"

#include <fmt/format.h>

#include "bridge/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/LoadingBar.h"
#include "map/house/HouseRules.h"
#include "map/house/LayerBirdHouse.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

std::string_view lockPicture(int bird) {
    // At a price of 45, a locked bird gets lock.png with 44 feathers and lock-unlock.png with 45.
    if (house::ownsBird(bird)) return "res/ui_decorate2/lock_select.png";
    return uiData::birdFeather >= house::kBirdPrice ? "res/ui_decorate2/lock-unlock.png" : "res/ui_decorate2/lock.png";
}

}  // namespace

Scene* LayerBirdDress::createScene() {
    return sceneWith(create<LayerBirdDress>());
}

bool LayerBirdDress::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_birddress.csb");
    topGroup().shift(spare::height());
    midGroup().shift(spare::halfHeight());
    bindButtons(topGroup(), {[this] { BtLogicBack(); }, [this] { BtLogicShop(); }});
    bindButtons(midGroup(), {[this] { BtLogicLeft(); }, [this] { BtLogicRight(); }});

    pages_ = &midGroup().require<PageView>("PageView_birds");
    pages_->scrollToPage(uiData::birdID);
    for (int bird = 0; bird < pages_->getPageCount(); ++bird) loadPage(bird);
    modifyShowBts();
    updateShowData();
    scheduleUpdate();
    return true;
}

void LayerBirdDress::loadPage(int bird) {
    Node& figure = pages_->getPage(bird)->require("ProjectNode_bird");
    Timeline& timeline = uiTools::playTimeLineAni(figure, house::birdFile(bird), true);
    timeline.play(house::ownsBird(bird) ? house::kBirdAwakeClip : house::kBirdAsleepClip, true);
    // Added in page order from 0, so birdTimelines_[bird] is the timeline of that page's bird.
    birdTimelines_.emplace_back(&timeline);
    bindButton(lockButton(bird), [this, bird] { menuUnlockCallback(bird); });
}

Button& LayerBirdDress::lockButton(int bird) const {
    return pages_->getPage(bird)->require<Button>("Button_lock");
}

void LayerBirdDress::updateShowData() {
    showNumber(topGroup(), "AtlasLabel_coin", uiData::getCoins());
    showNumber(topGroup(), "AtlasLabel_bird_coin", uiData::birdFeather);
    // The arrows vanish at the ends: with four pages, page 0 has no left arrow and page 3 no right
    // one.
    button(LeftButton).setVisible(pages_->getCurrentPage() > 0);
    button(RightButton).setVisible(pages_->getCurrentPage() < pages_->getPageCount() - 1);
}

void LayerBirdDress::modifyShowBts() {
    for (int bird = 0; bird < pages_->getPageCount(); ++bird) {
        Node& page = *pages_->getPage(bird);
        Node& price = page.require("Sprite_bar_bg");
        price.setVisible(!house::ownsBird(bird));
        price.require<LoadingBar>("LoadingBar")
            .setPercent(static_cast<float>(uiData::birdFeather) * 100 / house::kBirdPrice);
        price.require<AtlasLabel>("AtlasLabel_num")
            .setString(fmt::format("{}/{}", uiData::birdFeather, house::kBirdPrice));

        page.require("Sprite_ok").setVisible(bird == uiData::birdID);
        Button& lock = lockButton(bird);
        // The chosen bird shows the tick in place of its button, so it can't be tapped again.
        lock.setVisible(bird != uiData::birdID);
        lock.setNormalPicture(lockPicture(bird));
        lock.setPressedPicture(lockPicture(bird));
    }
}

void LayerBirdDress::menuUnlockCallback(int bird) {
    if (house::ownsBird(bird)) {
        btLogicSelectBird(bird);
    } else {
        btLogicUnlockBird(bird);
    }
}

void LayerBirdDress::btLogicSelectBird(int bird) {
    playSound(SoundEffect::CollectSuccess);
    house::chooseBird(bird);
    modifyShowBts();
}

// The bird is the player's from the tap on; only the pages wait for it to wake.
void LayerBirdDress::btLogicUnlockBird(int bird) {
    if (!house::buyBird(bird)) {
        ObjEffectExp::ShowExpAni(*this, EffectKind::NotEnoughFeathers, 1, kScreenCenter);
        return;
    }
    HostBridge::trackEvent("Unlocked_suit");
    HostBridge::trackEvent(fmt::format("suit_{}", bird));
    playSound(SoundEffect::CollectSuccess);
    // Hidden at once so the bird can't be tapped again while it wakes; modifyShowBts() waits for
    // the waking clip to end, as it moves the tick to this page.
    lockButton(bird).setVisible(false);

    Timeline& timeline = *birdTimelines_[bird];
    timeline.play(house::kBirdWakingClip, false);
    timeline.setLastFrameCallback([this, &timeline] {
        // Dropped first, or the looping awake clip would run this again at its own last frame.
        timeline.setLastFrameCallback(nullptr);
        timeline.play(house::kBirdAwakeClip, true);
        modifyShowBts();
    });
}

void LayerBirdDress::BtLogicBack() {
    // The flag is static, so the room can read it in its next updateShowData() without a pointer
    // between the two screens.
    LayerBirdHouse::needModifyShowBird = true;
    close();
}

void LayerBirdDress::BtLogicShop() {
    mapActions().openShop();
}

void LayerBirdDress::turnPage(int by) {
    pages_->scrollToPage(pages_->getCurrentPage() + by);
}
