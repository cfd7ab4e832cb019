// A visit to the world map, and its menu.
#include "map/LayerMapV.h"

#include <fmt/format.h>

#include "bridge/HostBridge.h"
#include "dialogs/LayerAchieve.h"
#include "dialogs/LayerDays28.h"
#include "dialogs/LayerExitGame.h"
#include "dialogs/LayerMapSet.h"
#include "dialogs/LayerTaskDaily.h"
#include "dialogs/LayerWeeklyReward.h"
#include "dialogs/LayerWelcomBackGift.h"
#include "dialogs/Rewards.h"
#include "dialogs/spare/LayerMission.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/NodeFiles.h"
#include "map/LayerLevelRequstFirst.h"
#include "map/LayerMapBuyPower.h"
#include "map/events/FestivalDialogs.h"
#include "map/events/FestivalVisit.h"
#include "map/events/LayerChallenge.h"
#include "map/events/LayerMapLoop.h"
#include "map/harvest/LayerMapHarvest.h"
#include "map/house/HouseRules.h"
#include "map/house/LayerBirdHouse.h"
#include "map/starbox/LayerMapBoxCropMaster.h"
#include "online/Boards.h"
#include "online/LayerRankList.h"
#include "online/LayerTop.h"
#include "play/dialogs/LayerLevelRequst.h"
#include "play/dialogs/LayerLevelShop.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/Numbers.h"
#include "shell/ads/LayerAdLoading.h"
#include "shell/animation/ObjAni.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataChallenge.h"
#include "shell/tables/DataTask.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/DataFestival.h"
#include "shell/time/DataWContest.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/Flights.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// The level whose opening brings each thing in.
constexpr int kHarvestLessonLevel = 4;
constexpr int kAchieveLevel = 6;
constexpr int kHouseLevel = 14;
constexpr int kContestLevel = 15;
constexpr int kRankLevel = 19;
constexpr int kFestivalLevel = 20;

// Counted in updates, so about six seconds at 60 frames a second.
constexpr int kBannerRefreshFrame = 360;
constexpr int kHarvestLineZ = 100;
// Past any transition into the map, whose end lets go of the pictures that nothing holds.
constexpr int kDialogPreloadFrame = 40;
constexpr int kTasksOnBoard = 14;
// At this step a bar that starts at 0 needs 25 frames to reach 50 percent.
constexpr float kTaskBarStep = 2;  // Percent a frame.

// A player who stays away longer gets a present, and some easier levels.
constexpr int kLongestUsualBreakDays = 3;
constexpr int kEasyLevelsAfterBreak = 5;

void refreshBanner() {
    // Players still in the earliest lessons get no banner. Later the old one is closed before
    // another is asked for.
    if (uiData::teachIndex < TeachStep::ChooseLongLine) return;
    HostBridge::closeBanner();
    HostBridge::showBanner();
}

template <class... Args>
void showText(AtlasLabel& label, fmt::format_string<Args...> format, Args&&... args) {
    label.setString(fmt::format(format, std::forward<Args>(args)...));
}

// Zero means nothing to tell and Done means it was dealt with; other states light the button's
// point.
bool callsForAttention(int state) {
    return state != 0 && state != Mark::Done;
}

}  // namespace

Scene* LayerMapV::createScene() {
    return sceneWith(create<LayerMapV>());
}

Scene* LayerMapV::createFestivalScene() {
    // The map is built first, since the festival dialog needs it as its parent, and both then go
    // into the scene together.
    auto* map = create<LayerMapV>();
    openDialog<LayerMapLoop>(*map, *map);
    return sceneWith(map);
}

void LayerMapV::preloadPictures() {
    // The loaded nodes are not kept. What matters is that their pictures are in memory by the time
    // the map asks for the same files.
    loadNode(kMenuFile);
    loadNode(pageFile(uiData::getBigMapPageIndex(homeLevel())));
    // A new player's map opens it at once.
    if (uiData::teachIndex == 0) loadNode(LayerLevelRequstFirst::kFile);
}

// The order matters here: the menu's parts must be found and the page loaded before
// updateShowData, which reads both through pointers. Dialogs come after that, so they open over a
// map that already shows its numbers.
bool LayerMapV::init() {
    if (!LayerBase::init()) return false;
    // The flag is shared by all maps and outlives each of them, so one left set by the last visit
    // would keep this one's buttons deaf.
    isBusy = false;
    lastOpenAtInit = uiData::getLastOpenMapID();
    if (lastOpenAtInit >= kContestLevel) DataWContest::setStartWeeklyContest();
    if (lastOpenAtInit >= kFestivalLevel) DataFestival::setStartFestival();

    setKeyListener([this](Key key) { onKeyReleased(key); });
    loadMenu();
    showUnlockedButtons(lastOpenAtInit);

    loadScrollMap(uiData::getBigMapPageIndex(homeLevel()), false);

    const bool isAfterLevel = CheckShowWinState();
    updateShowData();
    // The story for a new player is tried first and takes the place of a greeting; a player who
    // comes back from a level is not greeted either.
    if (!DelayShowLayerRequestFirst() && !isAfterLevel) greet();

    SoundManager::getInstance().playMusic(MusicKind::Home);
    scheduleUpdate();
    refreshBanner();
    loadLeaderScore();
    loadLeaderScoreGlobal();
    loadLeaderScoreLocal();
    return true;
}

void LayerMapV::loadLeaderScore() {
    Boards::fetch(Boards::Kind::Weekly);
}

void LayerMapV::loadLeaderScoreGlobal() {
    Boards::fetch(Boards::Kind::Global);
}

void LayerMapV::loadLeaderScoreLocal() {
    Boards::fetch(Boards::Kind::Local);
}

// Each board has its own fetch and its own reply reader, and the kind passed in both keeps an
// answer with the board that asked for it.
void LayerMapV::LoadLeaderScoreCallback(const HttpResponse& response) {
    Boards::readReply(Boards::Kind::Weekly, response);
}

void LayerMapV::LoadLeaderScoreCallbackGlobal(const HttpResponse& response) {
    Boards::readReply(Boards::Kind::Global, response);
}

void LayerMapV::LoadLeaderScoreCallbackLocal(const HttpResponse& response) {
    Boards::readReply(Boards::Kind::Local, response);
}

// What a returning player is met with.
void LayerMapV::greet() {
    if (!checkIsShowWelcomebackGift()) {
        LayerDays28::checkIs28DaysAndShow(*this, *this);
        return;
    }
    addTeachBtHouse();
}

bool LayerMapV::checkIsShowWelcomebackGift() {
    // With a limit of 3, a last day of 100 gives no present on day 103, as the difference is just
    // 3, but does on day 104.
    if (uiTools::today() - uiDataTime::last28AllDays <= kLongestUsualBreakDays) return false;
    uiData::easyLevelCount = kEasyLevelsAfterBreak;
    ShowLayerWelcomeBack();
    return true;
}

void LayerMapV::ShowLayerWelcomeBack() {
    HostBridge::trackEvent("welcome_back_gift");
    openDialog<LayerWelcomBackGift>(*this, *this);
}

bool LayerMapV::DelayShowLayerRequestFirst() {
    // Step 0 stands for a player who has not been through the story. The result tells init whether
    // the story is on its way.
    if (uiData::teachIndex != 0) return false;
    // The story is the way into the first level; a tap on the map must not get there before it.
    isBusy = true;
    runAfter(0.3f, [this] { ShowLayerRequestFirst(); });
    return true;
}

void LayerMapV::ShowLayerRequestFirst() {
    // The step is read again because the delay has passed since it was scheduled. If the story is
    // no longer due, the map must be freed here, since no dialog will close to do it.
    if (uiData::teachIndex != 0) {
        isBusy = false;
        return;
    }
    uiData::curCropLevelBgID = 0;
    // The map stays busy until the dialog's end callback. The step is moved on and saved as soon
    // as the story opens, so a restart in the middle of it does not begin it again.
    openDialog<LayerLevelRequstFirst>(*this, *this, 0)->setEndAniCallFunc([] { isBusy = false; });
    uiData::teachIndex = TeachStep::FirstShot;
    uiRms::writeRMS();
}

void LayerMapV::update(float dt) {
    // Equality rather than a threshold makes this happen once in a visit, in addition to the
    // refresh in init.
    if (++frameCount == kBannerRefreshFrame) refreshBanner();
    // So that the level card is ready when it is asked for.
    if (frameCount == kDialogPreloadFrame) loadNode(LayerLevelRequst::kFile);
    updateShowData();
    updateDragon(dt);
}

void LayerMapV::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    // An ad delays the exit only if one is ready, the setting asks for it and the count is below
    // its limit. With a limit of 2, two presses lead to an ad and then the exit dialog, and the
    // third quits at once.
    if (HostBridge::hasFull() && uiData::quitGame && uiDataTime::curdayShowQuitFullAdCount < uiData::quitGameCount) {
        // Counted before the ad is shown, so the attempt uses up one of the allowed number however
        // it turns out.
        ++uiDataTime::curdayShowQuitFullAdCount;
        LayerAdLoading::ShowAdLoading(*this, true, [this] { ShowExitGame(); });
        return;
    }
    payAllOwed();  // The game ends here, so what is in the air lands now.
    // Saved after the debts are paid, so that the file includes them.
    uiRms::writeRMS();
    HostBridge::onQuit();
}

void LayerMapV::ShowExitGame() {
    openDialog<LayerExitGame>(*this, *this);
}

// --- The menu

void LayerMapV::loadMenu() {
    LoadRootFile(kMenuFile);
    rootNode->setZOrder(1);
    topGroup().shift(spare::height());
    coinLabel = &topGroup().require<AtlasLabel>("AtlasLabel_coin");

    // They dip also while the map is busy, when they do nothing more.
    bindButtonsToHandler(*rootNode, kMenuButtonCount, Press::ClickAndDipAlways);
    // The parts must be found before the lines below, which work through the pointers it fills.
    findMenuParts();
    modifyBtBirdHousePic();
    harvestTimeline.emplace(*harvestNode, "Node_ui_map_harvest.csb", "animation0");
    festivalButton->setNormalPicture(festival::seasonFile("tubiao2.png"));
    festivalButton->setVisible(DataFestival::isRunning());
}

// By MenuButton.
const std::array<void (LayerMapV::*)(), LayerMapV::kMenuButtonCount> LayerMapV::kMenuActions = {
    &LayerMapV::ShowLayerShop,      &LayerMapV::ShowLayerSet,      &LayerMapV::ShowLayerChallenge,
    &LayerMapV::ShowLayerTaskDaily, &LayerMapV::ShowLayerHarvest,  &LayerMapV::BtToRolePos,
    &LayerMapV::BtToRolePos,        &LayerMapV::ShowLayerHouse,    &LayerMapV::ShowLayerAchieve,
    &LayerMapV::ShowLayerTop,       &LayerMapV::ShowLayerRankList, &LayerMapV::tapFestivalButton,
};

void LayerMapV::menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) {
    // No button is heard while the map is busy.
    if (const int number = liftedButton(sender, type); number >= 0) (this->*kMenuActions.at(number))();
}

void LayerMapV::findMenuParts() {
    // Homes are noted in button order while the buttons still stand where the file put them.
    // flyFestivalButtonBack animates the button back to its entry, so this must run before
    // anything moves a button, and once for each map.
    for (int number = 0; number < kMenuButtonCount; ++number) menuButtonHomes.push_back(button(number).getPosition());
    challengeButton = &button(ChallengeButton);
    challengeLabel = &challengeButton->require<AtlasLabel>("AtlasLabel_num");
    taskButton = &button(TaskButton);
    taskLabel = &taskButton->require<AtlasLabel>("AtlasLabel_num");
    taskBar = &taskButton->require<LoadingBar>("LoadingBar_num");
    taskPoint = &taskButton->require("Sprite_point");
    harvestButton = &button(HarvestButton);
    harvestNode = &harvestButton->require("ProjectNode_next");
    rocketSprite = &harvestButton->require("Sprite_rocket");
    harvestTimeLabel = &harvestButton->require<AtlasLabel>("AtlasLabel_time");
    cursorAboveButton = &button(CursorAboveButton);
    cursorBelowButton = &button(CursorBelowButton);
    houseButton = &button(HouseButton);
    houseLabel = &houseButton->require<AtlasLabel>("AtlasLabel_lv");
    housePoint = &houseButton->require("Sprite_point");
    achieveButton = &button(AchieveButton);
    achievePoint = &achieveButton->require("Sprite_point");
    achieveLevelLabel = &achieveButton->require<AtlasLabel>("AtlasLabel_lv");
    weeklyButton = &button(WeeklyButton);
    weeklyPoint = &weeklyButton->require("Sprite_point");
    weeklyRankLabel = &weeklyButton->require<AtlasLabel>("AtlasLabel_rst");
    weeklyDayLabel = &weeklyButton->require<AtlasLabel>("AtlasLabel_day");
    weeklyHourLabel = &weeklyButton->require<AtlasLabel>("AtlasLabel_hour");
    rankButton = &button(RankButton);
    festivalButton = &button(FestivalButton);
    festivalDayLabel = &festivalButton->require<AtlasLabel>("AtlasLabel_time_days");
    festivalTimeLabel = &festivalButton->require<AtlasLabel>("AtlasLabel_time");
    festivalNewPoint = &festivalButton->require("Sprite_new_point");
}

// The file has them hidden.
void LayerMapV::showUnlockedButtons(int level) {
    // These lines only ever show a button. One below its level is left as it was, so calling this
    // again with a higher level adds to what is there.
    if (level >= kAchieveLevel) achieveButton->setVisible(true);
    showNextMedalLevel();
    if (level >= kHouseLevel) houseButton->setVisible(true);
    if (level >= kRankLevel) {
        rankButton->setVisible(true);
        LayerRankList::isLoadingBoardSuccesedGlobal = LayerRankList::isLoadingBoardSuccesedLocal = false;
    }
    taskButton->setVisible(DataTaskDaily::isStarted());
}

// Runs once in init, so the first picture is right, and then every frame. It holds no state of its
// own: the values are read anew, and a change made by a dialog appears by itself.
void LayerMapV::updateShowData() {
    updataBtUpDown();
    coinLabel->setString(fmt::to_string(uiData::getCoins()));
    // Not every page has a star box, and its labels are touched only where there is one.
    if (page_->starBoxNode) {
        page_->starBoxStarNode->setVisible(uiData::curUnlockCropNum >= uiData::firstBoxCropID);
        page_->starBoxStarLabel->setString(fmt::to_string(uiData::newBoxStarNum));
    }
    updateHarvestButton();
    updateTaskButton();
    updateHouseButton();
    updateEventButtons();
    achievePoint->setVisible(callsForAttention(mapBtAchieveShowState));

    weeklyButton->setVisible(DataWContest::checkIsShowWeekly());
    weeklyPoint->setVisible(callsForAttention(DataWContest::mapBtWeeklyShowState));
    // Ranks past the last one shown appear as a single dot.
    showText(*weeklyRankLabel, "{}", uiData::theRst > kLastShownRank ? "." : fmt::to_string(uiData::theRst));
    showText(*weeklyDayLabel, "{}", DataWContest::weeklyTimes / kSecondsPerDay);
    // The days are taken off before the hours are counted: 200000 seconds give 2 days, and the
    // 27200 left over give "07".
    showText(*weeklyHourLabel, "{:02}", DataWContest::weeklyTimes % kSecondsPerDay / kSecondsPerHour);
}

void LayerMapV::updateTaskButton() {
    const int completed = getCompleteTasksCount();
    showText(*taskLabel, "{}/{}", completed, kTasksOnBoard);
    const auto target = static_cast<float>(wholePercent(completed, kTasksOnBoard));
    // The bar climbs towards its target and stops exactly on it: from 56 with a target of 57 it
    // goes to 57, not 58. It is not lowered if the target falls.
    if (taskBarShown < target) taskBarShown = std::min(taskBarShown + kTaskBarStep, target);
    taskBar->setPercent(taskBarShown);
    taskPoint->setVisible(!LayerTaskDaily::checkAllTaskClaim());
}

int LayerMapV::getCompleteTasksCount() {
    return LayerTaskDaily::getAlllTaskCompleteNum();
}

// The two arrows show which way the cursor has been scrolled out of sight.
void LayerMapV::updataBtUpDown() {
    // The cursor's height on the screen is its place on the page plus the page's scroll. A
    // container at -900 with the cursor's level at 700 gives -200, which is below the screen and
    // shows the lower arrow.
    const float y = page_->innerContainer->getPosition().y + page_->levelNodes[cursorPos]->getPosition().y;
    cursorAboveButton->setVisible(y > kLayoutSize.height + spare::height().y);
    cursorBelowButton->setVisible(y < 0);
}

// --- The harvest

void LayerMapV::updateHarvestButton() {
    rocketSprite->setVisible(uiDataTime::onLineAccSecond > 0);
    // Minutes and seconds, so 125 seconds read "02/05".
    showText(*harvestTimeLabel, "{:02}/{:02}", uiDataTime::onLineSecond / 60, uiDataTime::onLineSecond % 60);

    // State 1 means the wait is over and the crops can be collected; 0 means they are still
    // growing.
    const int state = uiDataTime::onLineSecond <= 0 ? 1 : 0;
    // Runs every frame, so only a change may go further; otherwise the animation would be started
    // afresh each time and never get past its beginning.
    if (state == harvestAnimState) return;
    const int was = std::exchange(harvestAnimState, state);
    if (harvestTimeline) harvestTimeline->setAnimation(state == 1 ? "animation1" : "animation0", true);
    // Leaving state 1 means the crops have just been collected. Coming to 0 from anything else is
    // the first look at a growing field, and they are shown simply growing.
    modifyUnlockCropsShow(state == 1 ? ObjMapCrop::Ripe : was == 1 ? ObjMapCrop::Harvested : ObjMapCrop::Growing);
}

void LayerMapV::ShowLayerHarvest() {
    // A tap before the time is up does nothing.
    if (uiDataTime::onLineSecond > 0) return;
    openDialog<LayerMapHarvest>(*this, *this);
    closeTeachBtHarvest();
}

void LayerMapV::closeTeachBtHarvest() {
    // There may be no lesson on the map, so the pointer is checked. The step is checked too, so
    // that opening the harvest does not skip some other lesson.
    LayerTeach* lesson = LayerTeach::on(*this);
    if (lesson && uiData::teachIndex == TeachStep::OpenHarvest) lesson->SkipToNextTeach();
    // Asked for in any case; it opens the next lesson only if the player's step is now the one for
    // collecting.
    addTeachHarvestCollect();
}

void LayerMapV::addTeachHarvestCollect() {
    if (uiData::teachIndex != TeachStep::CollectHarvest) return;
    isBusy = false;
    LayerTeach::open(*this, TeachStep::CollectHarvest);
}

void LayerMapV::closeTeachHarvestCollect() {
    LayerTeach* lesson = LayerTeach::on(*this);
    if (lesson && uiData::teachIndex == TeachStep::CollectHarvest) lesson->SkipToNextTeach();
}

bool LayerMapV::addTeachBtHarvest(int level) {
    if (level != kHarvestLessonLevel || uiData::teachIndex != TeachStep::OpenHarvest) return false;
    // The wait is cut to nothing because the harvest refuses to open while time is left, and the
    // lesson asks the player to open it.
    uiDataTime::onLineSecond = 0;
    // A busy map hears no button, and the lesson could not be followed.
    isBusy = false;
    LayerTeach::open(*this, TeachStep::OpenHarvest);
    return true;
}

void LayerMapV::addHarvestNamesShow(int factor) {
    constexpr float kLineSeconds = 0.2f;
    constexpr Vec2 kFirstCropLine{700, 325};  // The whole goes one line above it.
    constexpr float kLineGap = 35;
    constexpr int kLastRow = 2;  // Later lines come to it, one after another.
    for (int line = 0; line <= uiData::curUnlockCropNum; ++line) {
        const int amount = factor * (line == 0 ? LayerMapHarvest::harvestAmount() : LayerMapHarvest::kCoinsPerCrop);
        const Vec2 at = kFirstCropLine - Vec2{0, kLineGap * static_cast<float>(std::min(line - 1, kLastRow))};
        runAfter(kLineSeconds * static_cast<float>(line),
                 [this, at, line, amount] { ShowLabelAddHarvestCoinEffect(at, line - 1, amount); });
    }
}

void LayerMapV::ShowLabelAddHarvestCoinEffect(Vec2 position, int index, int amount) {
    // A line that would add nothing is left out.
    if (amount < 1) return;
    auto* line = create<ObjAni>(AniKind::AddCropName, 0, true);
    line->setPosition(position);
    addChild(line, kHarvestLineZ);
    Node& root = line->getRoot();
    root.require<AtlasLabel>("AtlasLabel_num").setString(fmt::to_string(amount));
    // The index counts crops from 0, and the line for the whole harvest uses the picture numbered
    // -1.
    root.require<Sprite>("Sprite_name").setPicture(fmt::format("res/ui_excellent/{}zi.png", index));
}

Vec2 LayerMapV::harvestButtonPos() const {
    return harvestButton->getWorldPosition();
}

void LayerMapV::addFlyAccTime() {
    // The harvest button is both where the flight ends and what is handed over to react to it.
    flyAddTime(*this, harvestButtonPos(), harvestButton);
}

// What the flight above does as it lands, without the flight.
void LayerMapV::addFlyAccTimeData() {
    startAddTimeBonus();
    runAction(jumpOnLanding(harvestButton));
}

// --- The challenge and the festival

void LayerMapV::updateEventButtons() {
    challengeButton->setVisible(LayerChallenge::pageCount() > 0);
    showText(*challengeLabel, "{}/{}", DataChallenge::getCSuccessPageNum(), LayerChallenge::pageCount());
    // The whole days go to one label, and the festival's clock text fills the other.
    showText(*festivalDayLabel, "{}.", DataFestival::festivalTimes / kSecondsPerDay);
    showText(*festivalTimeLabel, "{}", festival::clockText());
}

void LayerMapV::ShowLayerChallenge() {
    // The button is hidden when there are no pages, but this can also be called without it.
    if (LayerChallenge::pageCount() < 1) return;
    uiData::winMapState = MapReturnMode::None;
    openDialog<LayerChallenge>(*this, *this);
}

void LayerMapV::tapFestivalButton() {
    festivalNewPoint->setVisible(false);
    ShowLayerFatherDay();
}

void LayerMapV::ShowLayerFatherDay() {
    // Set before the dialog opens, so that it starts from the player's furthest festival map and
    // not from the one last looked at.
    DataFestival::curFmapID = DataFestival::curFMaxmapID;
    openDialog<LayerMapLoop>(*this, *this);
}

bool LayerMapV::checkIsShowFestivalWelcomeback() {
    const bool isDayFresh = uiDataTime::curdayLoginCount == 0 && uiDataTime::curdayFestivalWinCount == 0;
    // The flag is exchanged last, so it is used up only when the festival is running and the day
    // is fresh. A call that fails the earlier tests leaves the greeting for later.
    if (!DataFestival::isRunning() || !isDayFresh || std::exchange(isHaveShowOnce, true)) return false;
    ShowLayerFestivalWelcomeback();
    return true;
}

void LayerMapV::ShowLayerFestivalWelcomeback() {
    openDialog<LayerFestivalWelcom>(*this, *this);
}

void LayerMapV::flyFestivalButtonBack() {
    Button& festival = *festivalButton;
    festival.setVisible(true);
    // The position is relative to the button's parent, so the middle of the screen has to be
    // converted first.
    festival.setPosition(festival.getParent()->convertToNodeSpace(kScreenCenter));
    festival.setScale(0.1f);
    // After a pause of 0.1 seconds the button grows and travels together for 0.3, ending at full
    // size on its noted home.
    festival.runAction(act::sequence(
        act::delay(0.1f), act::together(act::scaleTo(0.3f, 1), act::moveTo(0.3f, menuButtonHomes[FestivalButton]))));
}

// --- The bird house

void LayerMapV::updateHouseButton() {
    showText(*houseLabel, "{}/{}", uiData::houseOpenIndex, uiData::kHousePropCount);
    housePoint->setVisible(checkCanBuyHouseItem());
}

bool LayerMapV::checkCanBuyHouseItem() {
    // Either kind of purchase is enough to light the point on the house button.
    return house::canBuyProp() || house::canBuyBird();
}

void LayerMapV::modifyBtBirdHousePic() {
    // Birds count from 0 and the pictures from 1, so bird 0 uses bt_birdhome_1.png.
    houseButton->setNormalPicture(fmt::format("res/ui_decorate/bt_birdhome_{}.png", uiData::birdID + 1));
}

void LayerMapV::ShowLayerHouse() {
    // The lesson that points at this button ends before the house covers the map.
    closeTeachBtHouse();
    HostBridge::trackEvent("Home_tap");
    openDialog<LayerBirdHouse>(*this, *this);
}

void LayerMapV::closeTeachBtHouse() {
    LayerTeach* lesson = LayerTeach::on(*this);
    // This one asks the lesson itself which step it shows, where the harvest lessons go by the
    // player's saved step.
    if (lesson && lesson->getStep() == TeachStep::BirdHouse) lesson->SkipToNextTeach();
}

bool LayerMapV::addTeachBtHouse() {
    // A hidden button means the house is not unlocked, and there would be nothing for the lesson
    // to point at.
    if (!houseButton->isVisible() || uiData::isShowHouse != 0) return false;
    isBusy = false;
    LayerTeach::open(*this, TeachStep::BirdHouse);
    return true;
}

// --- Other dialogs

void LayerMapV::ShowLayerShop() {
    openDialog<LayerLevelShop>(*this, *this);
}

void LayerMapV::ShowLayerSet() {
    openDialog<LayerMapSet>(*this, *this);
}

void LayerMapV::ShowLayerRankList() {
    openDialog<LayerRankList>(*this, *this);
}

void LayerMapV::ShowLayerTop() {
    // Once the contest has ended the button leads to its reward, and the attention mark is left
    // alone. Otherwise looking at the board clears the mark.
    if (DataWContest::isInPhase(EventPhase::Ended)) {
        openDialog<LayerWeeklyReward>(*this, *this);
    } else {
        DataWContest::mapBtWeeklyShowState = 0;
        openDialog<LayerTop>(*this, *this);
    }
}

void LayerMapV::ShowLayerBuyPower(int powerUp) {
    // The dialog sells kinds 0 to 3 and fails to initialise for any other number.
    openDialog<LayerMapBuyPower>(*this, *this, powerUp);
}

void LayerMapV::ShowLayerMission(bool thenFinish) {
    LayerBase* dialog = nullptr;
    // A finished task opens its reward, an unfinished one its description.
    if (DataTask::checkTaskIsCompleted(DataTask::curTaskID)) {
        dialog = openDialog<LayerMissionReward>(*this, *this);
    } else {
        dialog = openDialog<LayerMission>(*this, *this);
    }
    // With `thenFinish` the map's chain of steps waits for the dialog and goes on from its end
    // callback.
    if (dialog && thenFinish) dialog->setEndAniCallFunc([this] { ControlLogicStep_12(); });
}

void LayerMapV::ShowLayerBoxCropMaster() {
    openDialog<LayerMapBoxCropMaster>(*this, *this);
}

void LayerMapV::ShowLayerTaskDaily() {
    // Chosen before the dialog is made, so it can open on that page.
    DataTaskDaily::curTaskType = LayerTaskDaily::getCompeletPageType();
    openDialog<LayerTaskDaily>(*this, *this);
}

void LayerMapV::showNextMedalLevel() {
    achieveLevelLabel->setString(fmt::to_string(LayerAchieve::getNextOpenLv()));
}

void LayerMapV::ShowLayerAchieve() {
    // Zero counts as nothing to tell, so the point goes out at the next update.
    mapBtAchieveShowState = 0;
    openDialog<LayerAchieve>(*this, *this);
}

void LayerMapV::gotoLayerRequest(int level) {
    // The map becomes free again from the card's end callback. It captures nothing, because the
    // flag does not belong to one map.
    openDialog<LayerLevelRequst>(*this, *this, level)->setEndAniCallFunc([] { isBusy = false; });
}
