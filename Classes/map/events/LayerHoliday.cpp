/*
 * Runs a festival on a single scrolling list, from which levels are started and along which gifts
 * are handed out. Opening enters festival mode, sets up the level buttons, then scrolls to the
 * current level; only when that scroll ends is a waiting gift looked for. The shared festival data
 * holds the progress and the gift markers, so they outlast the layer. The last gift ends the
 * festival and closes the list.
 */
#include "map/events/LayerHoliday.h"

#include <fmt/format.h>

#include "board/level/LevelManager.h"
#include "dialogs/LayerGiftRewards.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "map/events/FestivalVisit.h"
#include "shell/player/uiData.h"
#include "shell/sound/MusicHelper.h"
#include "shell/time/DataFestival.h"
#include "shell/ui/SceneChange.h"

using namespace engine;

namespace {

constexpr int kLevelCount = 30;

enum LevelLook { Passed, Newest, Locked };
constexpr std::string_view pic_holiday_lv[] = {"res/fathersday/bt_pic_1.png", "res/fathersday/bt_pic_2.png",
                                               "res/fathersday/bt_pic_3.png"};

// In the order of rewardLv.
const GoodsPairs kGifts[] = {
    {SkillId::LongLine, 2},    {SkillId::Rainbow, 2},
    {SkillId::Undo, 3},        {SkillId::FreeEntry, 2},
    {SkillId::CoinDoubler, 2}, {SkillId::LongLine, 3, SkillId::Rainbow, 3, GoodType::Coins, 50000},
};

// Gift levels count from 1 and the markers from 0, so the gift at 6 uses marker 5. The last, at
// 31, uses marker 30, one beyond the thirty level buttons. The reference lets callers change the
// marker in place.
int& markerOf(size_t gift) {
    return DataFestival::rewardControl[LayerHoliday::rewardLv[gift] - 1];
}

}  // namespace

bool LayerHoliday::init() {
    if (!LayerBase::init()) return false;
    festival::enter();

    LoadRootFile("Scene_ui_holiday.csb");
    topGroup().shift(spare::height());
    bindButtons(topGroup(), {[this] { close([this] { festival::leave(mapActions()); }); }});
    bindButtons(downGroup(), {[] { gotoSceneLevel(DataFestival::curFMaxmapID); }});
    showNumber(downGroup(), "AtlasLabel_lv", DataFestival::curFMaxmapID + 1);

    list_ = &rootNode->require<ScrollView>("ScrollView_map");
    list_->setContentSize(Director::get().getVisibleSize());
    loadLevels();
    scrollToCursor();
    updateShowData();
    scheduleUpdate();
    return true;
}

Node& LayerHoliday::levelNode(int level) const {
    return list_->require(fmt::format("ProjectNode_Item_{}", level));
}

void LayerHoliday::loadLevels() {
    for (int level = 0; level < kLevelCount; ++level) {
        auto& button = levelNode(level).require<Button>("Button_lv");
        bindButton(button, [level] { gotoSceneLevel(level); });
        showNumber(button, "AtlasLabel_lv", level + 1);
        // With curFMaxmapID at 12, buttons 0 to 11 look passed, 12 is the newest, and 13 to 29 are
        // disabled with the locked picture.
        button.setNormalPicture(pic_holiday_lv[level == DataFestival::curFMaxmapID ? Newest : Passed]);
        button.setDisabledPicture(pic_holiday_lv[Locked]);
        button.setEnabled(level <= DataFestival::curFMaxmapID);
        button.setBright(button.isEnabled());
    }
}

void LayerHoliday::scrollToCursor() {
    // After the last level curFmapID can be 30, which has no node, so the scroll stops at node 29.
    const float y = levelNode(std::min(DataFestival::curFmapID, kLevelCount - 1)).getPosition().y;
    list_->setTouchEnabled(false);
    list_->getInnerContainer().runAction(
        act::sequence(act::delay(1.4f), act::moveTo(1, festival::scrollPositionFor(*list_, y)), act::call([this] {
                          list_->setTouchEnabled(true);
                          giveWaitingGift();
                      })));
}

// Hands out at most one gift a visit, the first whose marker is Unlocked. The marker is set to
// Done before the dialog opens, so the same gift is not found again. The dialog hangs on the
// parent and so survives the close below.
void LayerHoliday::giveWaitingGift() {
    size_t gift = 0;
    while (gift < rewardLv.size() && markerOf(gift) != Mark::Unlocked) ++gift;
    if (gift == rewardLv.size()) return;

    markerOf(gift) = Mark::Done;
    openDialog<LayerGiftRewards>(*getParent(), mapActions(), kGifts[gift], owe(rewardsIn(kGifts[gift])));
    if (gift + 1 < rewardLv.size()) return;

    DataFestival::setPhase(EventPhase::Finished);
    festival::leave();
    mapActions().hideFestivalButton();
    close();
}

void LayerHoliday::updateShowData() {
    festival::showTimeLeft(topGroup());
    for (size_t gift = 0; gift < rewardLv.size(); ++gift) {
        list_->require(fmt::format("Sprite_gift_{}", gift)).setVisible(markerOf(gift) <= Mark::Unlocked);
    }
}

// Takes a level counted from 0, while the level manager counts from 1. If the manager refuses the
// level, the music and the current level stay as they were.
void LayerHoliday::gotoSceneLevel(int level) {
    if (!LevelManager::getInstance()->setCurrentLevel(level + 1)) return;
    MusicHelper::shared().stopMusic();
    uiData::curMapID = DataFestival::curFmapID = level;
    SceneChange::gotoScene(SceneId::Level);
}
