/*
 * Runs the challenge map, a page view with level buttons and one gift box on each page. init()
 * builds the pages, hides them while the background animation plays, and EndOfBgAni() reveals
 * them. Progress lives in DataChallenge and is read when the pages are built, while levelButtons_
 * and boxes_ are indexed by level and page. Tapping a level opens its request dialog; tapping a
 * completed page's box settles the gift at once, then plays the opening, the reward dialog and an
 * interstitial.
 */
#include "map/events/LayerChallenge.h"

#include <fmt/format.h>

#include "dialogs/LayerGiftRewards.h"
#include "engine/actions/Actions.h"
#include "engine/timeline/NodeFiles.h"
#include "map/LayerMapBuyPower.h"
#include "map/events/EventGifts.h"
#include "play/dialogs/LayerLevelRequst.h"
#include "play/dialogs/LayerLevelShop.h"
#include "play/dialogs/LevelDialogs.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataChallenge.h"
#include "shell/ui/SceneChange.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kMostPages = 20;
constexpr int kLevelsPerPage = DataChallenge::kLevelsPerPage;
constexpr int kDifficulties = 3;
constexpr float kPopInterval = 0.05f;
constexpr Color kLockedTint{166, 166, 166};
constexpr Color kNoTint{255, 255, 255};

constexpr std::string_view kBoxShut = "animation0";
constexpr std::string_view kBoxReady = "animation1";
constexpr std::string_view kBoxOpening = "animation2";
constexpr std::string_view kBoxOpen = "animation3";

bool isLocked(int level) {
    return DataChallenge::getCMapInfo(level) == DataChallenge::kLocked;
}

void showLevelState(Node& button, int level) {
    const int state = DataChallenge::getCMapInfo(level);
    button.require("Node_lock").setVisible(state == DataChallenge::kLocked);
    button.require("Node_open").setVisible(state == DataChallenge::kOpen);
    // Above kOpen the state means completed, and the same number is used below as the count of
    // stars to show.
    button.require("Node_completed").setVisible(state > DataChallenge::kOpen);
    for (int difficulty = 1; difficulty <= kDifficulties; ++difficulty) {
        button.require(fmt::format("Sprite_dif_{}", difficulty))
            .setVisible(difficulty == DataChallenge::getMapDiff(level));
    }
    showFirst(button, "Sprite_star_", state);
}

}  // namespace

Scene* LayerChallenge::createScene() {
    return sceneWith(create<LayerChallenge>());
}

int LayerChallenge::pageCount() {
    return std::min(uiData::curUnlockCropNum, kMostPages);
}

bool LayerChallenge::init() {
    if (!LayerBase::init()) return false;
    // Set before anything is built, and cleared again in gotoSceneMap().
    DataChallenge::isInChallengeMode = true;

    LoadRootFile("Scene_ui_map_challenge.csb");
    topGroup().shift(spare::height());
    midGroup().shift({0, std::trunc(spare::height().y / 4)});
    bindButtons(topGroup(), {[this] { ShowLayerShop(); },
                             [this] { afterInterstitial(ExitAd::ChallengeMap, [this] { gotoSceneMap(); }); }});
    bindButtons(midGroup(), {[this] { turnPage(-1); }, [this] { turnPage(1); }});
    uiTools::playTimeLineAni(rootNode->require("ProjectNode_bg"), "Node_bg_challenge.csb", false)
        .setLastFrameCallback([this] { EndOfBgAni(); });

    pages_ = &midGroup().require<PageView>("PageView_map");
    // Pages must be added in ascending order from 0, since addPage() appends to lists that are
    // later indexed by level and page.
    for (int page = 0; page < pageCount(); ++page) addPage(page);
    // A negative level means that none has been chosen yet. A level already set brings the player
    // back to its page.
    if (DataChallenge::curCmapID < 0) DataChallenge::curCmapID = DataChallenge::getLastOpenCMapId();
    pages_->jumpToPage(DataChallenge::curCmapID / kLevelsPerPage);
    // Has to follow the loop, because it walks the buttons that addPage() collected, and to
    // precede updateShowData(), which keeps the arrows hidden while the pages are.
    HideItems();

    updateShowData();
    playSound(SoundEffect::DialogOpen);
    scheduleUpdate();
    return true;
}

void LayerChallenge::addPage(int page) {
    Node& sheet = *loadNode("Layer_challenge_page.csb");
    pages_->addChild(&sheet);
    showNumber(sheet, "AtlasLabel_page", page + 1);

    for (int position = 0; position < kLevelsPerPage; ++position) {
        const int level = page * kLevelsPerPage + position;
        auto& button = sheet.require<Button>(fmt::format("Button_{}", position));
        bindButton(button, [this, level] { menuItemsLvCallback(level); });
        levelButtons_.push_back(&button);
    }
    const int lastLevel = (page + 1) * kLevelsPerPage - 1;
    // At this point back() is the page's last level button, so its top piece is tinted by that
    // level's lock.
    levelButtons_.back()->require("Sprite_top").setColor(isLocked(lastLevel) ? kLockedTint : kNoTint);

    auto& box = sheet.require<Button>("Button_box");
    const int state = DataChallenge::cCropInfo[page];
    bindButton(box, [this, page] { menuBoxCallback(page); });
    // An opened box takes no more taps, also when the map is built anew.
    box.setTouchEnabled(state != DataChallenge::kPageBoxOpened);
    Timeline& timeline = uiTools::playTimeLineAni(box.require("ProjectNode_box"), "Node_box_challenge.csb", true);
    timeline.play(state == DataChallenge::kPageBoxOpened  ? kBoxOpen
                  : state == DataChallenge::kPageComplete ? kBoxReady
                                                          : kBoxShut,
                  true);
    boxes_.push_back({&box, RefPtr(&timeline)});
}

void LayerChallenge::HideItems() {
    pages_->setVisible(false);
    button(LeftButton).setVisible(false);
    button(RightButton).setVisible(false);
    // The running counter equals the level number because the buttons were stored in level order.
    for (int level = 0; Button * button : levelButtons_) {
        showLevelState(*button, level++);
        button->setVisible(false);
    }
}

void LayerChallenge::EndOfBgAni() {
    pages_->setVisible(true);
    for (int level = 0; Button * button : levelButtons_) {
        // The delay restarts on each page: position 0 appears at once, and position 3 after 0.15
        // seconds.
        const auto position = static_cast<float>(level++ % kLevelsPerPage);
        button->runAction(act::sequence(act::delay(kPopInterval * position), act::show()));
    }
}

void LayerChallenge::updateShowData() {
    const int page = pages_->getCurrentPage();
    // An arrow shows just when there is a page on its side and the pages themselves are visible.
    button(LeftButton).setVisible(pages_->isVisible() && page > 0);
    button(RightButton).setVisible(pages_->isVisible() && page < pages_->getPageCount() - 1);
    showNumber(topGroup(), "AtlasLabel_coin", uiData::getCoins());
}

void LayerChallenge::modifyLRbt(int page) {
    pages_->jumpToPage(page);
    updateShowData();
}

void LayerChallenge::turnPage(int by) {
    pages_->scrollToPage(pages_->getCurrentPage() + by);
    // Remembers the first level of the page the view reports, so that a later init() opens there.
    DataChallenge::curCmapID = pages_->getCurrentPage() * kLevelsPerPage;
}

void LayerChallenge::menuItemsLvCallback(int level) {
    if (isLocked(level)) return;
    DataChallenge::curCmapID = level;
    ShowLayerRequestChallenge(level);
}

void LayerChallenge::menuBoxCallback(int page) {
    // A reference, so the assignment below changes the stored page state itself.
    int& state = DataChallenge::cCropInfo[page];
    if (state == DataChallenge::kPageIncomplete) {
        ObjEffectExp::ShowExpAni(*this, EffectKind::ChallengeBoxLocked, 1, kScreenCenter);
    }
    // An incomplete page ends here after its hint, and an already opened box ends here silently.
    if (state != DataChallenge::kPageComplete) return;

    // The box counts as opened from the tap, so its gift is owed from the tap too.
    state = DataChallenge::kPageBoxOpened;
    // Drawn once and captured below, so that the gift owed and the gift shown are the same.
    const GoodsPairs gift = drawChallengeGift(page);
    isBoxOpening_ = true;
    boxes_[page].button->setTouchEnabled(false);
    Timeline& timeline = *boxes_[page].timeline;
    timeline.play(kBoxOpening, false);
    // owe() runs now, while the callback is being made, and not when the animation ends. The debt
    // then travels with the callback to the reward dialog.
    timeline.setLastFrameCallback([this, &timeline, gift, debt = owe(rewardsIn(gift))] {
        timeline.setLastFrameCallback(nullptr);
        timeline.play(kBoxOpen, true);
        isBoxOpening_ = false;
        ShowLayerGift(gift, debt);
    });
}

void LayerChallenge::ShowLayerGift(const GoodsPairs& gift, std::shared_ptr<OwedReward> debt) {
    // The dialog hangs on this layer's parent, so its callback holds a reference that keeps the
    // layer alive until it is released.
    openDialog<LayerGiftRewards>(*getParent(), mapActions(), gift, std::move(debt))
        ->setEndAniCallFunc([self = RefPtr(this)] { self->ShowFullAd(); });
}

void LayerChallenge::ShowFullAd() {
    afterInterstitial(ExitAd::ChallengeBox, [] {});
}

void LayerChallenge::gotoSceneMap() {
    uiData::curMapID = uiData::getLastOpenMapID();
    // Derived from curMapID, which therefore has to be set first.
    uiData::curBigMapID = uiData::getBigMapPageIndex(uiData::curMapID);
    DataChallenge::isInChallengeMode = false;
    SceneChange::gotoScene(SceneId::WorldMap);
}

void LayerChallenge::ShowLayerShop() {
    openDialog<LayerLevelShop>(*this);
}

void LayerChallenge::ShowLayerRequestChallenge(int level) {
    openDialog<LayerLevelRequst>(*this, level);
}

void LayerChallenge::ShowLayerBuyPower(int powerUp) {
    openDialog<LayerMapBuyPower>(*this, *this, powerUp);
}
