// What the map does by itself after a level: stars, the star box, crop or wheel, the next level, cup, score and save.
#include <fmt/format.h>

#include "bridge/HostBridge.h"
#include "engine/actions/Actions.h"
#include "engine/timeline/NodeFiles.h"
#include "map/LayerLuckyDraw.h"
#include "map/LayerMapReward.h"
#include "map/LayerMapV.h"
#include "map/harvest/LayerMapCrop.h"
#include "map/starbox/LayerMapBoxCompelet.h"
#include "map/starbox/LayerMapBoxLock.h"
#include "map/starbox/LayerMapBoxPress.h"
#include "map/starbox/LayerMapBoxStar.h"
#include "map/starbox/LayerMapBoxUpgrade.h"
#include "map/starbox/StarBox.h"
#include "online/Boards.h"
#include "play/dialogs/LevelDialogs.h"
#include "shell/animation/ObjAni.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataTask.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/DataFestival.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/Flights.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kTaskBoardLevel = 5;

// Stars come one after another.
float starDelay(int index) {
    return static_cast<float>(index) * 0.5f + 0.1f;
}

// False unless the marker was still to be collected.
bool advanceMarker(int level, int kind, int mark) {
    return uiData::checkMapControlUnlock(level, kind) && uiData::setMapControl(level, kind, mark);
}

// Over the unbroken run of open levels from the first.
int allTimeScore() {
    int score = 0;
    for (int level = 0; level < uiData::kLevelSlots && !uiData::checkMapIsLock(level); ++level) {
        score += Boards::kScorePerLevel + std::clamp(uiData::getMapStar(level), 0, kMaxStars);
    }
    return std::max(score, Boards::kScorePerLevel);
}

}  // namespace

bool LayerMapV::CheckShowWinState() {
    if (uiData::winMapState == MapReturnMode::None) return takeUpWhatWasLeft();
    isBusy = true;
    nextPos = cursorPos + 1;
    if (uiData::winMapState == MapReturnMode::LostRetry) {
        ControlLogicStep_10();
    } else {
        // Only the very first crop is announced, in a dialog with a sheet of its own. Held from now on, the change of
        // scene keeps it, and it is ready when the dialog opens.
        if (checkIsCropLv(nextPos) == 0) picturesAhead_ = LayerMapCrop::loadPictures(0);
        oweWhatTheLevelWon();
        ControlLogicStep_1();
    }
    return true;
}

void LayerMapV::ControlLogicStep_1() {
    originPos = cursorPos;
    nextPos = cursorPos + 1;
    ControlPrintStar_1();
}

// The steps write what the level won only as they show it, the next level last, and a save may come before: on the back
// key, on going to the background, or just before a kill. So all of it is owed from the start (as coins in the air
// are), and a save writes it as the sequence will leave it. The live values stay, for the steps decide by them which
// stars are new and whether a crop or the box is due; that is why they are not simply set at the start.
void LayerMapV::oweWhatTheLevelWon() {
    const int level = uiData::getPageLevelID(originPos);
    const int stars = std::min(uiData::winStarNum, kMaxStars);
    const int oldStars = std::max(uiData::getMapStar(level), 0);
    if (stars > oldStars) {
        owed_.owe(uiData::mapStar[level], stars);
        if (feedsStarBox()) owed_.owe(uiData::newBoxStarNum, uiData::newBoxStarNum + stars - oldStars);
    }
    // Until the player picks in the box's dialog the road stays closed; a replay chosen there keeps it closed.
    if (isBoxDue()) {
        owed_.owe(uiData::mapControl[uiData::getPageLevelID(nextPos)][MapControlKind::StarBox], Mark::Ready);
    } else {
        oweTheRoadOn();
    }
}

// The crop that ControlLogicStep_4() unlocks, if one is due, with its mission; the level that modifyLvItemDataAndShow()
// opens; and what waits there.
void LayerMapV::oweTheRoadOn() {
    if (const auto crop = checkIsCropLv(nextPos)) {
        owed_.owe(uiData::cropsInfo[*crop], 1);
        owed_.owe(uiData::curUnlockCropNum, *crop + 1);
        owed_.oweChange({DataTask::curTaskCount, DataTask::taskMarkType},
                        [] { DataTask::alterTaksCount(MissionId::UnlockCrops, 1); });
    }
    const int next = nextPos < levelCount()
                         ? uiData::getPageLevelID(nextPos)
                         : uiData::getPageStartLevelID((uiData::curBigMapID + 1) % uiData::kPageCount);
    if (uiData::checkMapIsLock(next)) owed_.owe(uiData::mapInfo[next], 1);
    oweWhatWaitsAhead();
}

// The wheel or the cup, which a dialog hands over, stays ready until the dialog has it, so that a game that ends
// before takes them up again (takeUpWhatWasLeft); the add-time item is the player's at once. Those of a page not
// yet loaded are not known, and are not owed.
void LayerMapV::oweWhatWaitsAhead() {
    if (nextPos >= levelCount()) return;
    const int level = uiData::getPageLevelID(nextPos);
    if (isWheelDue()) owed_.owe(uiData::mapControl[level][MapControlKind::LuckyWheel], Mark::Ready);
    if (page_->levelButtons[nextPos]->getChildByTag(kAddTimeTag)) {
        owed_.owe(uiData::mapControl[level][MapControlKind::AddTime], Mark::Done);
        owed_.owe(uiDataTime::onLineSecond, 0);
    } else if (uiData::checkMapControlUnlock(level, MapControlKind::RewardCup)) {
        owed_.owe(uiData::mapControl[level][MapControlKind::RewardCup], Mark::Ready);
    }
}

// A game that ended during the sequence, after the next level was written as open, and before its wheel or its cup
// was handed over.
bool LayerMapV::takeUpWhatWasLeft() {
    nextPos = cursorPos + 1;
    if (nextPos >= levelCount() || DataFestival::isInFestivalMode) return false;  // The festival's map comes first.
    const int level = uiData::getPageLevelID(nextPos);
    if (uiData::checkMapIsLock(level) || !(uiData::checkMapControlReady(level, MapControlKind::LuckyWheel) ||
                                           uiData::checkMapControlReady(level, MapControlKind::RewardCup))) {
        return false;
    }
    isBusy = true;
    oweWhatWaitsAhead();
    ControlLogicStep_4();
    return true;
}

// --- Stars

void LayerMapV::ControlPrintStar_1() {
    int printed = 0;
    const int first = std::max(uiData::getMapStar(uiData::getPageLevelID(originPos)), 0) + 1;
    for (int star = first; star <= std::min(uiData::winStarNum, kMaxStars); ++star) {
        runAfter(starDelay(printed++), [this, star] { PrintStar(star); });
    }
    runAfter(starDelay(printed) + 0.1f, [this, printed] { ControlLogicStep_2(printed); });
}

void LayerMapV::PrintStar(int star) {
    printStarEffect(*page_->levelPanel, page_->levelNodes[originPos]->getPosition(), star,
                    [this, star, level = uiData::getPageLevelID(originPos)] { modifyStarDataAndShow(level, star); });
}

void LayerMapV::modifyStarDataAndShow(int level, int stars) {
    uiData::setMapStar(level, stars);
    showLevelItem(level - uiData::getPageLevelID(0));
}

void LayerMapV::ControlLogicStep_2(int newStars) {
    const int level = uiData::getPageLevelID(originPos);
    advanceMarker(level, MapControlKind::News, Mark::Done);
    modifyMarkersShow(level + 1);
    if (!ControlFlyStar(newStars)) ControlLogicStep_3();
}

// --- The star box

bool LayerMapV::feedsStarBox() const {
    return uiData::curUnlockCropNum >= uiData::firstBoxCropID && checkIsInStarBox(originPos);
}

bool LayerMapV::ControlFlyStar(int count) {
    if (!feedsStarBox()) return false;
    for (int i = 0; i < count; ++i) runAfter(starDelay(i), [this] { FlyStar(); });
    runAfter(starDelay(count) + 0.3f, [this] { ControlFlyStarEnd(); });
    return true;
}

void LayerMapV::FlyStar() {
    playSound(SoundEffect::StarAppear);
    ++uiData::newBoxStarNum;
    const Vec2 from = page_->levelNodes[originPos]->getPosition();
    const Vec2 to = page_->starBoxNode->getPosition();
    ObjEffectExp::ShowExpAni(*page_->levelPanel, EffectKind::FlyingStar, 1, from)
        ->runAction(act::sequence(act::moveTo(uiTools::getMoveTime(from, to), to),
                                  act::call([] { playSound(SoundEffect::StarFly); }), act::delay(0.1f),
                                  act::call([this] { modifyStarBoxDataAndShow(); }), act::removeSelf()));
}

// A star drops into the box.
void LayerMapV::modifyStarBoxDataAndShow() {
    if (!page_->starBoxNode) return;
    playSound(SoundEffect::StarIntoBox);
    ObjEffectExp::ShowExpAni(*page_->starBoxNode, EffectKind::StarArrives, 1, {});
}

void LayerMapV::ControlFlyStarEnd() {
    owed_.settle(uiData::newBoxStarNum);  // Every star has set off.
    const bool canGrow = boxTier(1) != boxTier();
    if (canGrow && uiData::newBoxStarNum >= uiData::boxOpenStarNum[boxTier(1)]) {
        ShowLayerBoxUpgradeOpen();
    } else if (canGrow && uiData::curBoxStarNum < uiData::newBoxStarNum) {
        ShowLayerBoxpress();
    } else {
        ControlLogicStep_3();
    }
}

void LayerMapV::ShowLayerBoxUpgradeOpen() {
    openDialog<LayerMapBoxUpgrade>(*this, *this)->setEndAniCallFunc([this] { upgradeBoxCallback(); });
}

void LayerMapV::upgradeBoxCallback() {
    uiData::curBoxType = boxTier(1);
    showStarBoxTier();
    ControlLogicStep_3();
}

void LayerMapV::ShowLayerBoxpress() {
    auto* dialog = openDialog<LayerMapBoxPress>(*this, *this);
    dialog->setEndAniCallFunc([this] { pressBoxCallback(); });
    dialog->setItemBoxPress(page_->boxPress);
}

std::optional<int> LayerMapV::checkIsCropLv(int position) const {
    const auto found = std::ranges::find(page_->cropLevels, position);
    if (found == page_->cropLevels.end()) return std::nullopt;
    const int crop = page_->cropStartId + static_cast<int>(found - page_->cropLevels.begin());
    return uiData::cropsInfo[crop] == 0 ? std::optional(crop) : std::nullopt;
}

bool LayerMapV::isBoxDue() const {
    return checkIsCropLv(nextPos) >= uiData::firstBoxCropID && checkIsStarBoxLv(nextPos);
}

void LayerMapV::ControlLogicStep_3() {
    const int level = uiData::getPageLevelID(nextPos);
    owed_.settle(uiData::mapControl[level][MapControlKind::StarBox]);
    if (isBoxDue() && advanceMarker(level, MapControlKind::StarBox, Mark::Ready)) {
        ShowLayerBoxCompelet();
    } else {
        ControlLogicStep_4();
    }
}

// The box's button. A box that was left unopened takes the sequence up again.
void LayerMapV::ShowLayerBoxstar() {
    if (uiData::curUnlockCropNum < uiData::firstBoxCropID) {
        openDialog<LayerMapBoxLock>(*this, *this);
    } else if (uiData::checkMapControlReady(page_->curStarBox->boxLevelId, MapControlKind::StarBox)) {
        isBusy = true;
        originPos = cursorPos;
        nextPos = page_->curStarBox->lockPos;
        ShowLayerBoxCompelet();
    } else {
        openDialog<LayerMapBoxStar>(*this, *this);
    }
}

void LayerMapV::ShowLayerBoxCompelet() {
    auto* dialog = openDialog<LayerMapBoxCompelet>(*this, *this);
    dialog->setEndAniReplayCallFunc([this] { compeletBoxReplayCallback(); });
    dialog->setEndAniCallFunc([this] { compeletBoxPickCallback(); });
}

void LayerMapV::compeletBoxPickCallback() {
    uiData::setMapControl(uiData::getPageLevelID(nextPos), MapControlKind::StarBox, Mark::Done);
    oweTheRoadOn();
    ControlLogicStep_4();
    openNextStarBoxShow(true);
}

// Back to the box's first level that lacks a star. The sequence ends here, and the box stays ready.
void LayerMapV::compeletBoxReplayCallback() {
    owed_.pay();  // Shown already, all but the road on, which is not owed.
    const ObjMapBox* box = page_->curStarBox;
    for (int position = box ? box->startPos : 0; box && box->covers(position) && position < levelCount(); ++position) {
        if (uiData::getMapStar(uiData::getPageLevelID(position)) >= kMaxStars) continue;
        if (position == cursorPos) break;
        return moveCursorEffect(std::exchange(cursorPos, position), position, [this] { ShowLayerRequest(); });
    }
    ShowLayerRequest();
}

// --- A crop, or the wheel

bool LayerMapV::isWheelDue() const {
    return !checkIsCropLv(nextPos) && page_->luckyMarkers.contains(uiData::getPageLevelID(nextPos)) &&
           checkIsLuckyDrawLv(nextPos);
}

void LayerMapV::ControlLogicStep_4() {
    if (const auto crop = checkIsCropLv(nextPos)) {
        DataTask::alterTaksCount(MissionId::UnlockCrops, 1);
        owed_.settle(DataTask::curTaskCount[MissionId::UnlockCrops]);
        uiData::curUnlockCropNum = *crop + 1;
        uiData::cropsInfo[*crop] = 1;
        modifyUnlockCropsShow(ObjMapCrop::Ripe);
        // Only the game's very first crop is announced.
        if (*crop == 0) return ShowLayerCrop(*crop);
    } else if (isWheelDue()) {
        return ControlLuckyDraw();
    }
    ControlMoveCursor_2();
}

void LayerMapV::ShowLayerCrop(int crop) {
    openDialog<LayerMapCrop>(*this, *this, crop)->setEndAniCallFunc([this] { ControlLogicStep_6(); });
}

void LayerMapV::ControlLuckyDraw() {
    page_->cursorNode->runAction(
        act::sequence(act::delay(0.3f), act::call([this] { moveCursorEffectToLuckyDraw(originPos, nextPos, {}); })));
}

// The cursor goes from a level to the wheel beside another, which it spins.
void LayerMapV::moveCursorEffectToLuckyDraw(int from, int to, Callback then) {
    const int level = uiData::getPageLevelID(to);
    const Vec2 start = page_->levelNodes[from]->getPosition();
    const Vec2 goal = page_->luckyMarkers.at(level).node.getPosition();
    page_->cursorNode->runAction(act::sequence(act::moveTo(uiTools::getMoveTime(start, goal), goal), act::delay(0.1f),
                                               act::call([this, level] { startLuckyDrawAction(level); }),
                                               act::delay(0.3f), act::call([then = std::move(then)] {
                                                   if (then) then();
                                               })));
}

void LayerMapV::startLuckyDrawAction(int level) {
    playSound(SoundEffect::WheelUnlock);
    page_->luckyMarkers.at(level).UnlockLucky([this] { ShowLayerLuckydraw(); });
}

void LayerMapV::ShowLayerLuckydraw() {
    const auto spent = [this, level = uiData::getPageLevelID(nextPos)] {
        owed_.settle(uiData::mapControl[level][MapControlKind::LuckyWheel]);
    };
    openDialog<LayerLuckyDraw>(*this, *this, spent)->setEndAniCallFunc([this] { LuckyDrawGetEndCallback(); });
}

// --- The next level

void LayerMapV::ControlMoveCursor_2() {
    if (nextPos < levelCount()) {
        originPos = std::exchange(cursorPos, nextPos);
    } else {
        autoLoadAndOpenNextPage();
    }
    runAction(act::sequence(act::delay(0.3f), act::call([this] { moveCursorEffect(originPos, cursorPos, nullptr); }),
                            act::delay(0.6f), act::call([this] { modifyLvItemDataAndShow(); }), act::delay(0.6f),
                            act::call([this] { ControlLogicStep_8(); })));
}

void LayerMapV::autoLoadAndOpenNextPage() {
    turnToPage((uiData::curBigMapID + 1) % uiData::kPageCount);
    moveCursorEffectDown(cursorPos, 0);
    page_->innerContainer->setPositionY(static_cast<float>(uiData::innerPosY));
    originPos = cursorPos = nextPos = 0;
}

void LayerMapV::modifyLvItemDataAndShow() {
    const int level = uiData::getPageLevelID(cursorPos);
    uiData::playLevelCount = 0;
    uiData::unlockMap(level);
    if (level >= kTaskBoardLevel) startShowDailyTask();
    showUnlockedButtons(level);
    showLevelItem(cursorPos);
    modifyCropsShowAfterUnlockLevel();
}

// The daily tasks begin, or renew the boxes whose time is up.
void LayerMapV::startShowDailyTask() {
    const bool isFirstTime = DataTaskDaily::curTaskDailyShow == 0;
    if (isFirstTime) {
        DataTaskDaily::curTaskDailyShow = 1;
        DataTaskDaily::curTaskType = DataTaskDaily::firstPage();
    }
    if (!DataTaskDaily::isStarted()) return;
    for (int box = 0; box < TaskBoxId::Count; ++box) {
        if (isFirstTime || DataTaskDaily::taskOnLineSecond[box] <= 0) DataTaskDaily::ResetAllTaskBoxIDs(box);
    }
}

// The next crop comes up picture by picture.
void LayerMapV::modifyCropsShowAfterUnlockLevel() {
    const int level = uiData::getPageLevelID(cursorPos);
    for (ObjMapCrop& picture : page_->cropPictures[uiData::curUnlockCropNum]) {
        if (level >= picture.firstLevel) picture.setAniAction(ObjMapCrop::Growing);
    }
}

// --- The add-time item, or a cup

void LayerMapV::ControlLogicStep_8() {
    if (addFlyAddTime()) return;
    const int level = uiData::getPageLevelID(nextPos);
    if (!advanceMarker(level, MapControlKind::RewardCup, Mark::Done)) return ControlLogicStep_10();
    modifyMarkersShow(level);
    ShowLayerReward(nextPos);
}

void LayerMapV::ShowLayerReward(int position) {
    const int level = uiData::getPageLevelID(position);
    AddAchievementFlyEffect(level);
    openDialog<LayerMapReward>(*this, *this, level)->setEndAniCallFunc([this] { ControlLogicStep_10(); });
    owed_.settle(uiData::mapControl[level][MapControlKind::RewardCup]);  // The dialog owes its gifts now.
}

bool LayerMapV::addFlyAddTime() {
    Node* item = page_->levelButtons[cursorPos]->getChildByTag(kAddTimeTag);
    if (!item) return false;
    const int level = uiData::getPageLevelID(cursorPos);
    uiData::setMapControl(level, MapControlKind::AddTime, Mark::Done);
    owed_.settle(uiData::mapControl[level][MapControlKind::AddTime]);
    playSound(SoundEffect::ClockAppear);

    item->setPosition(item->getWorldPosition());
    addChild(item, 100, kNoTag);
    item->runAction(act::sequence(act::scaleTo(0.2f, 1.5f), act::delay(0.4f), act::moveTo(0.7f, harvestButtonPos()),
                                  payOwed([] { uiDataTime::onLineSecond = 0; }),
                                  act::call([this] { addFlyAddTimeData(); }), act::delay(0.15f),
                                  act::call([this] { ControlLogicStep_10(); }), act::removeSelf()));
    return true;
}

// The add-time item has landed: the harvest is ready at once.
void LayerMapV::addFlyAddTimeData() {
    uiDataTime::onLineSecond = 0;
    owed_.settle(uiDataTime::onLineSecond);
    playSound(SoundEffect::StarIntoBox);
    uiTools::NodeJumpAction(*harvestButton);
}

// Some cups hold a medal, which flies to the achievements button.
void LayerMapV::AddAchievementFlyEffect(int level) {
    int medal = 0;
    while (medal < std::ssize(uiData::achievementLvs) &&
           (uiData::achievementInfo[medal] > 0 || uiData::achievementLvs[medal] != level + 1)) {
        ++medal;
    }
    if (medal == std::ssize(uiData::achievementLvs)) return;
    HostBridge::trackEvent("Achievement_system");
    HostBridge::trackEvent("Achievement_system", fmt::format("achievement,achievement_{}", level + 1));
    playSound(SoundEffect::Coins);

    // It is the player's at once, so that the sequence's save has it even if it is still in the air.
    uiData::achievementInfo[medal] = 1;
    const auto land = [this] {
        mapBtAchieveShowState = 1;
        achieveButton->setVisible(true);
        showNextMedalLevel();
        uiTools::NodeJumpAction(*achieveButton);
        uiRms::writeRMS();
    };
    auto* picture = create<ObjAni>(AniKind::Achievement, medal);
    picture->setPosition(page_->levelNodes[nextPos]->getWorldPosition() + Vec2{0, 40});
    picture->setScale(0);
    addChild(picture, kOverlayZ);
    picture->runAction(act::sequence(
        act::delay(0.15f), act::ease(Ease::BackOut, act::together(act::moveBy(0.3f, {0, 100}), act::scaleTo(0.3f, 1))),
        act::ease(Ease::SineOut, act::moveTo(1.2f, achieveButton->getWorldPosition())), act::call(land),
        act::ease(Ease::BackOut, act::scaleTo(0.3f, 0)), act::removeSelf()));
}

// --- The end

// A mission whose day has run out is replaced.
void LayerMapV::ControlLogicStep_10() {
    if (DataTask::taskOnLineSecond <= 0 && DataTask::curTaskID >= 0 &&
        !DataTask::checkTaskIsCompleted(DataTask::curTaskID)) {
        DataTask::ResetTaskID(0, 1);
    }
    ControlLogicStep_12();
}

void LayerMapV::ControlLogicStep_12() {
    owed_.pay();  // Shown already.
    switch (uiData::winMapState) {
        case MapReturnMode::WonGoOn:
            if (!addTeachBtHarvest(uiData::getPageLevelID(nextPos)) && !addTeachBtHouse()) openLevelDialog(nextPos);
            break;
        case MapReturnMode::WonReplay: {
            const int from = std::exchange(cursorPos, originPos);
            if (addTeachBtHarvest(uiData::getPageLevelID(originPos))) break;
            moveCursorEffect(from, originPos, [this] { ShowLayerRequest(); });
            break;
        }
        case MapReturnMode::LostRetry: openLevelDialog(originPos); break;
        default: isBusy = false;
    }

    checkAndCommitScoreGlobal();
    uiData::curMapID = uiData::getPageLevelID(cursorPos);
    uiRms::writeRMS();
}

void LayerMapV::checkAndCommitScoreGlobal() {
    uiData::submitData = allTimeScore();
    commitScoreGlobal(uiData::submitData);
}

void LayerMapV::commitScoreGlobal(int score) {
    Boards::commitGlobalScore(score);
}

void LayerMapV::commitScore(int score) {
    Boards::commitWeeklyScore(score);
}
