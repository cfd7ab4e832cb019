// Reading a page file. Its numbers are the texts of hidden labels, and count levels from 1 on each page.
#include "board/level/LevelManager.h"
#include "engine/scene/Director.h"
#include "engine/timeline/NodeFiles.h"
#include "map/LayerMapV.h"
#include "map/starbox/StarBox.h"
#include "play/dialogs/LevelDialogs.h"
#include "shell/CommonTables.h"
#include "shell/Tools.h"
#include "shell/time/DataFestival.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// Builds page_ from a page's scene file and records in uiData what waits on which level.
// loadScrollMap drops the old page, settles the cursor and runs the load steps, whose order
// matters because later ones use what earlier ones stored in page_. Numbers read from labels
// become positions from 0, and getPageLevelID turns those into levels, so curBigMapID has to be
// set first. The show and modify methods then bring the nodes up to date from uiData without
// reading the file again.
constexpr uint8_t kLockedOpacity = 180;

int takePosition(Node& node, std::string_view label) {
    // A label of 5 gives position 4; a missing label counts as 1 and gives the page's first
    // position.
    return takeNumber(node, label).value_or(1) - 1;
}

// Visits the children "<stem>1", "<stem>2", ... for as long as there are any, with their numbers.
template <class Visit>
void forEachNumbered(Node& group, std::string_view stem, Visit visit) {
    // The first gap ends the visit: with children 1, 2 and 4, the last is not reached.
    for (int number = 1; Node* child = group.getChildByName(fmt::format("{}{}", stem, number)); ++number)
        visit(*child, number);
}

// A building or a crop appears with the level that it names, and is always there if it names none.
int hideUntilOpen(Node& node, int lastOpen) {
    const auto number = takeNumber(node, "AtlasLabel_Lock_Lv");
    // On a page that starts at level 40, a label of 5 names level 44, and the node shows once that
    // level is open.
    const int level = number ? uiData::getPageLevelID(*number - 1) : 0;
    node.setVisible(lastOpen >= level);
    return level;
}

void addBadge(Button& level, std::string_view file, Vec2 position, int tag = kNoTag) {
    Node* badge = loadNode(file);
    badge->setPosition(position);
    level.addChild(badge, 1, tag);
}

void setPictures(Button& button, std::string_view picture) {
    button.setNormalPicture(picture);
    button.setPressedPicture(picture);
}

}  // namespace

// The festival and the challenge map put their own levels into curMapID, and those need not be open here.
int LayerMapV::homeLevel() {
    // A preMapID of 0 or more takes the place of curMapID, and the last open level caps either. A
    // curMapID of 90 with 57 as the last open level gives 57.
    return std::min(DataFestival::preMapID >= 0 ? DataFestival::preMapID : uiData::curMapID,
                    uiData::getLastOpenMapID());
}

std::string LayerMapV::pageFile(int page) {
    return fmt::format("Scene_ui_map_sv_{}.csb", page);
}

void LayerMapV::clearPageData() {
    if (page_) page_->pageRoot->removeFromParent();
    // Replaced whole, since its node pointers go with pageRoot and the loaders append to lists
    // that they expect to be empty.
    page_ = std::make_unique<Page>();
}

void LayerMapV::loadScrollMap(int page, bool cursorToEnd) {
    clearPageData();
    uiData::curBigMapID = page;

    const int last = uiData::mapPageLevelCount[page] - 1;
    const int level = homeLevel();
    page_->lastOpenAtLoad = uiData::getLastOpenMapID();
    const bool isPageBehind = uiData::getPageLastLevelID(page) < page_->lastOpenAtLoad;
    // Take a page of levels 40 to 59. Turning to it with level 70 open puts the cursor at 19, its
    // end. With 45 as the last open level and 43 as home, it goes to 3. A home level of 12 lies
    // before the page and is clamped to 0.
    page_->cursorAtLoad = cursorToEnd && isPageBehind ? last : std::clamp(level - uiData::getPageLevelID(0), 0, last);
    originPos = cursorPos = page_->cursorAtLoad;

    addChild(page_->pageRoot = loadNode(pageFile(page)), 0);
    page_->scrollView = &page_->pageRoot->require<ScrollView>("ScrollView_map");
    page_->innerContainer = &page_->scrollView->getInnerContainer();
    // The layer must get the touches too, or dragging the page would not slide the menu away.
    page_->scrollView->setSwallowTouches(false);
    page_->scrollView->setContentSize(Director::get().getVisibleSize());

    // Comes first because it sets cropStartId, from which the level colours and the crop pictures
    // are numbered.
    loadBoxsEditData();
    loadCropsEditData();
    loadMapBuilds();
    loadMapCrops();
    // Needs the level colours from loadCropsEditData. It sets levelPanel, into which the cups and
    // news are moved, and cursorNode, by which the dragon picks its perch, so those steps follow
    // it.
    loadLevelItems();
    loadMapZhuanpan();
    loadMapDragon();
    loadRewardLvEditData();
    loadMapItemNews();
    modifyMarkersShow(uiData::getLastOpenMapID());
}

void LayerMapV::loadRewardLvEditData() {
    page_->rewardCupLevels =
        loadMarkers(page_->scrollView->require("Node_Edit_RewardLv_Data"), MapControlKind::RewardCup, CupsZ);
}

// A page may have none.
void LayerMapV::loadMapItemNews() {
    if (Node* news = page_->scrollView->getChildByName("Panel_item_news")) {
        // Hides the whole group at once. The markers are loaded either way, so checkIsNewsLv
        // answers the same with the group hidden.
        news->setVisible(uiData::show_new_elements);
        page_->newsLevels = loadMarkers(*news, MapControlKind::News, NewsZ);
    }
}

void LayerMapV::loadBoxsEditData() {
    Node& boxes = page_->scrollView->require("Node_Edit_Boxs_Data");
    boxes.setVisible(false);
    page_->cropStartId = std::clamp(takeNumber(boxes, "AtlasLabel_Crop_Start_ID").value_or(0), 0, uiData::kMaxCrops);
    forEachNumbered(boxes, "Sprite_Box_", [this](Node& box, int number) {
        // With a start of 6, "Sprite_Box_3" stands for crop 8. Entries past the last crop are
        // skipped below.
        const int crop = page_->cropStartId + number - 1;
        if (crop >= uiData::kMaxCrops) return;
        const int position = takePosition(box, "AtlasLabel_lock_lv");
        const int level = uiData::getPageLevelID(position);
        // Earlier crops get no star box mark, but their positions still go into cropLevels, which
        // getLevelBgCropID counts.
        if (crop >= uiData::firstBoxCropID) uiData::addMapControlData(level, MapControlKind::StarBox, Mark::Unlocked);
        page_->cropLevels.push_back(position);
        page_->starBoxes[crop] = {&box, crop, level, takePosition(box, "AtlasLabel_show_lv"), position};
    });
}

// The level buttons change colour at each add-time level.
void LayerMapV::loadCropsEditData() {
    Node& entries = page_->scrollView->require("Node_Edit_Crops_Data");
    entries.setVisible(false);
    const int count = uiData::mapPageLevelCount[uiData::curBigMapID];
    forEachNumbered(entries, "Sprite_Crop_", [&](Node& entry, int number) {
        const int position = takePosition(entry, "AtlasLabel_lock_lv");
        page_->addTimeLevels.push_back(position);
        uiData::addMapControlData(uiData::getPageLevelID(position), MapControlKind::AddTime, Mark::Unlocked);
        while (std::ssize(page_->levelBands) < std::min(position, count)) {
            // Each entry colours the levels before its own position. With cropStartId 0 and
            // entries at 5 and 12, positions 0 to 4 get 0 and 5 to 11 get 1.
            page_->levelBands.push_back((page_->cropStartId + number - 1) % 2);
        }
    });
    // Levels after the last entry get 0. The list must have an entry for each level, as
    // showLevelItem indexes it unchecked.
    page_->levelBands.resize(count);
}

void LayerMapV::loadMapBuilds() {
    forEachNumbered(page_->scrollView->require("Panel_Builds"), "Node_Units_", [this](Node& unit, int number) {
        for (Node* building : unit.getChildren()) {
            // All buildings of one unit play the same file, while each has its own level label.
            const std::string file = fmt::format("res/map_builds_{}/Node_build_{}.csb", uiData::curBigMapID, number);
            uiTools::playTimeLineAni(*building, file, true);
            hideUntilOpen(*building, page_->lastOpenAtLoad);
        }
    });
}

void LayerMapV::loadMapCrops() {
    forEachNumbered(page_->scrollView->require("Panel_Crops"), "Node_Units_", [this](Node& unit, int number) {
        for (Node* picture : unit.getChildren()) {
            const auto skin = takeNumber(*picture, "AtlasLabel_Skin_Id");
            // On page 2, unit 3 with skin 4 gives "res/map_crops_2/Node_crop_3_4.csb", and without
            // a skin "res/map_crops_2/Node_crop_3.csb".
            const std::string file = fmt::format("res/map_crops_{}/Node_crop_{}{}.csb", uiData::curBigMapID, number,
                                                 skin ? fmt::format("_{}", *skin) : "");
            const int crop = page_->cropStartId + number - 1;
            page_->cropPictures[crop].emplace_back(crop, *picture, file,
                                                   hideUntilOpen(*picture, page_->lastOpenAtLoad));
        }
    });
    modifyUnlockCropsShow(uiDataTime::onLineSecond <= 0 ? ObjMapCrop::Ripe : ObjMapCrop::Growing);
}

void LayerMapV::modifyUnlockCropsShow(ObjMapCrop::Mode mode) {
    for (auto& [crop, pictures] : page_->cropPictures) {
        // The map is ordered by crop, so the first locked one ends the walk.
        if (crop >= uiData::curUnlockCropNum) break;
        for (ObjMapCrop& picture : pictures) picture.setAniAction(mode);
    }
}

// --- Levels

void LayerMapV::loadLevelItems() {
    Node& panel = *(page_->levelPanel = &page_->scrollView->require("Panel_Lv_Items"));
    const auto animated = [&panel](std::string_view name, std::string_view file) -> Node& {
        Node& node = panel.require(name);
        uiTools::playTimeLineAni(node, file, true);
        return node;
    };

    const int page = uiData::curBigMapID;
    page_->nextPageButton = &animated("ProjectNode_up", "Node_Level_Item_up.csb").require<Button>("Button_0");
    bindButton(*page_->nextPageButton, [this] { menuNextCallback(); });
    Node& down = animated("ProjectNode_down", "Node_Level_Item_down.csb");
    down.setVisible(page > 0);
    page_->prevPageButton = &down.require<Button>("Button_0");
    bindButton(*page_->prevPageButton, [this] { menuPreCallback(); });

    page_->cursorNode = &animated("ProjectNode_Lv_Effect", "Node_Level_Item_Effect.csb");
    page_->cursorNode->setZOrder(CursorZ);
    Button& role = *(page_->roleButton = &page_->cursorNode->require<Button>("Button_role"));
    // The cursor lies over its level, whose button must still get the tap.
    role.setSwallowTouches(false);
    role.setTouchCallback([this](Widget& sender, TouchEvent event) { menuRoleCallback(sender, event); });
    page_->boxPressHolder = &animated("ProjectNode_Lv_Effect_d", "Node_Level_Item_Effect_D.csb");
    page_->boxPressHolder->addChild(page_->boxPress = ObjBoxPress::create(0), 1);

    for (int position = 0; position < uiData::mapPageLevelCount[page]; ++position) loadLevelItem(position);
    // From and to are the same, so nothing travels: this raises the level, places the cursor and
    // works out innerPosY, which the next line applies at once. It needs levelNodes to be filled.
    moveCursorEffectDown(cursorPos, cursorPos);
    page_->innerContainer->setPosition({uiData::innerPosX, uiData::innerPosY});
    addLvItemStarBoxBt();
}

void LayerMapV::loadLevelItem(int position) {
    const int level = uiData::getPageLevelID(position);
    Node& node = page_->levelPanel->require(fmt::format("ProjectNode_Lv_{}", position + 1));
    Button& item = node.require<Button>("Button_0");
    page_->levelNodes.push_back(&node);
    page_->levelButtons.push_back(&item);
    // menuLevelsCallback reads the position back from this tag.
    item.setTag(position);
    // A drag may begin on a level button and has to reach the scroll view as well.
    item.setSwallowTouches(false);
    item.setTouchCallback([this](Widget& sender, TouchEvent event) { menuLevelsCallback(sender, event); });
    showNumber(item, "AtlasLabel_Lv", level + 1);
    // Looks the button up in levelButtons by position, so it must come after the button has been
    // appended, and levels must load in order.
    showLevelItem(position);
    addLvItemTimePic(item, position);
    addLvItemModePic(item, position);
}

// The add-time item waits on a level that is still locked.
void LayerMapV::addLvItemTimePic(Button& item, int position) {
    const int level = uiData::getPageLevelID(position);
    if (uiData::checkMapIsLock(level) && checkIsAddTimeLv(position) &&
        uiData::checkMapControlUnlock(level, MapControlKind::AddTime)) {
        addBadge(item, "Node_Level_Item_addtime.csb", {56, 50}, kAddTimeTag);
    }
}

void LayerMapV::addLvItemModePic(Button& item, int position) {
    // Levels count from 0 here but are asked for from 1, as on the button's label.
    const auto mode = LevelManager::getInstance()->getLevelMode(uiData::getPageLevelID(position) + 1);
    // An empty mode equals neither of these, so the value is read below only when there is one.
    if (mode == LevelMode::Spider || mode == LevelMode::Fox) {
        addBadge(item, fmt::format("Node_Level_Item_mode_{}.csb", static_cast<int>(*mode)), {56, 105});
    }
}

void LayerMapV::showLevelItem(int position) {
    const int level = uiData::getPageLevelID(position);
    const bool isLocked = uiData::checkMapIsLock(level);
    const int stars = uiData::getMapStar(level);
    Button& item = *page_->levelButtons[position];
    item.setOpacity(isLocked ? kLockedOpacity : 255);
    using namespace CommonTables;
    // The row is the colour from levelBands and the column the state. Locked is tested first, so
    // it wins over any stars on record.
    setPictures(item,
                Pic_Lv_Name[static_cast<size_t>(page_->levelBands[position])][isLocked             ? LevelLocked
                                                                              : stars >= kMaxStars ? LevelFullStars
                                                                                                   : LevelOpen]);
    Node& row = item.require("Node_layer_stars");
    row.setVisible(!isLocked);
    showFirst(row, "Sprite_StarOn_", stars);
}

// --- The star box

void LayerMapV::addLvItemStarBoxBt() {
    // Cleared even when no new box follows. A null starBoxNode means that the page shows no box,
    // and the box's button and label may be used only while it is set.
    if (Node* old = std::exchange(page_->starBoxNode, nullptr)) old->removeFromParent();
    // Crops count from 0, so the number unlocked is also the id of the next one to unlock. If
    // boxes begin at crop 3, one unlocked crop gives box 3 and five give box 5.
    uiData::curBoxAtCropID = std::max(uiData::curUnlockCropNum, uiData::firstBoxCropID);
    const auto found = page_->starBoxes.find(uiData::curBoxAtCropID);
    // The pointer stays good for as long as the page is loaded, as a std::map does not move its
    // elements. A crop that belongs to another page is not found, and no box is shown.
    page_->curStarBox = found == page_->starBoxes.end() ? nullptr : &found->second;
    if (!page_->curStarBox) return;

    page_->starBoxNode = loadNode("Node_Level_Item_BoxStar.csb");
    page_->starBoxNode->setPosition(page_->curStarBox->node->getPosition());
    page_->levelPanel->addChild(page_->starBoxNode, StarBoxZ);
    page_->starBoxButton = &page_->starBoxNode->require<Button>("Button_0");
    bindButton(*page_->starBoxButton, [this] { menuBoxStarCallback(); });
    page_->starBoxStarNode = &page_->starBoxNode->require("Node_star");
    page_->starBoxStarLabel = &page_->starBoxStarNode->require<AtlasLabel>("AtlasLabel_num");
    showStarBoxTier();
}

void LayerMapV::showStarBoxTier() {
    if (!page_->starBoxNode) return;
    setPictures(*page_->starBoxButton, CommonTables::Pic_StarBox_Name[boxTier()]);
}

void LayerMapV::openNextStarBoxShow(bool reset) {
    // Without a reset the box's progress is kept and only its node is built anew, at the place of
    // the crop that is due now.
    if (reset) uiData::curBoxType = uiData::curBoxStarNum = uiData::newBoxStarNum = 0;
    addLvItemStarBoxBt();
}

// --- Wheels, the dragon, cups and news

void LayerMapV::loadMapZhuanpan() {
    for (Node* wheel : page_->scrollView->require("Panel_Lv_Items_zhuanpan").getChildren()) {
        const auto number = takeNumber(*wheel, "AtlasLabel_Lock_Lv");
        // A wheel without a number gets neither a mark nor a marker.
        if (!number) continue;
        const int level = uiData::getPageLevelID(*number - 1);
        uiData::addMapControlData(level, MapControlKind::LuckyWheel, Mark::Unlocked);
        // If two wheels name one level, the first keeps it.
        page_->luckyMarkers.try_emplace(level, level, *wheel);
    }
}

// It mostly sits near the cursor, and sometimes has flown off.
void LayerMapV::loadMapDragon() {
    Node& dragon = page_->scrollView->require("ProjectNode_Dragon");
    page_->dragon.emplace(0, dragon);
    page_->dragonButton = &dragon.require<Button>("Button_dragon");
    page_->dragonButton->setTouchCallback([this](Widget&, TouchEvent event) {
        // Acts as the finger lands and does not ask isBusy, unlike a tap on a level.
        if (event == TouchEvent::Began) menuDragonCallback();
    });
    Node& bar = dragon.require("Sprite_Bar");
    page_->dragonBar = &bar.require<LoadingBar>("LoadingBar_time");
    page_->dragonCoinNode = &bar.require("ProjectNode_coin");
    uiTools::playTimeLineAni(*page_->dragonCoinNode, "Node_ui_map_dragon_coin.csb", true);

    Node& perches = page_->scrollView->require("Node_Dragon_Marks");
    perches.setVisible(false);
    const auto& marks = perches.getChildren();
    if (!marks.empty()) {
        const bool strays = uiData::curUnlockCropNum >= 1 && Tools::isHappened(30);
        // 0 stands for the perch nearest the cursor, and a higher draw counts the marks from 1: a
        // draw of 2 takes marks[1].
        const int drawn = strays ? Tools::getRandomInt(static_cast<int>(marks.size())) : 0;
        // In whole points, so that of two marks about as near the first is taken.
        const auto distance = [this](Node* mark) {
            return static_cast<int>(std::abs(mark->getPosition().y - page_->cursorNode->getPosition().y));
        };
        dragon.setPosition(
            (drawn >= 1 ? marks[drawn - 1] : *std::ranges::min_element(marks, {}, distance))->getPosition());
    }
    // No time passes; this sets the dragon's bar, coin and visibility before the first frame.
    updateDragon(0);
}

std::vector<LayerMapV::Marker> LayerMapV::loadMarkers(Node& group, int kind, int zOrder) {
    // Inside levelPanel the group is ranked against the level items: cups at 6 lie over the
    // cursor's level at 4 and under the cursor at 8.
    page_->levelPanel->addChild(&group, zOrder);
    std::vector<Marker> markers;
    for (Node* node : group.getChildren()) {
        markers.push_back({uiData::getPageLevelID(takePosition(*node, "AtlasLabel_lock_lv")), node});
        uiData::addMapControlData(markers.back().level, kind, Mark::Unlocked);
    }
    return markers;
}

void LayerMapV::modifyMarkersShow(int openLevel) {
    modifyRewardCupShow();
    modifyNewsShow(openLevel);
}

// What has been collected goes.
void LayerMapV::modifyRewardCupShow() {
    for (const auto [level, cup] : page_->rewardCupLevels) {
        cup->setVisible(!uiData::checkMapControlComplete(level, MapControlKind::RewardCup));
    }
}

// News stays faint until its level is reached, and goes once it has been seen.
void LayerMapV::modifyNewsShow(int openLevel) {
    for (const auto [level, sign] : page_->newsLevels) {
        sign->setVisible(!uiData::checkMapControlComplete(level, MapControlKind::News));
        // Either test is enough, so a caller can light the signs up to a level of its choosing,
        // whatever the locks say.
        sign->setOpacity(level <= openLevel || !uiData::checkMapIsLock(level) ? 255 : kLockedOpacity);
    }
}

// --- What the loaded page holds at a position

bool LayerMapV::checkIsAddTimeLv(int position) const {
    return std::ranges::count(page_->addTimeLevels, position) > 0;
}

namespace {

bool hasMarkerAt(const auto& markers, int position) {
    // Markers hold world levels, so the position is converted before comparing.
    const int level = uiData::getPageLevelID(position);
    return std::ranges::any_of(markers, [level](const auto& marker) { return marker.level == level; });
}

}  // namespace

bool LayerMapV::checkIsRewardLv(int position) const {
    return hasMarkerAt(page_->rewardCupLevels, position);
}

bool LayerMapV::checkIsNewsLv(int position) const {
    return hasMarkerAt(page_->newsLevels, position);
}

bool LayerMapV::checkIsStarBoxLv(int position) const {
    // Asks the marks in uiData, not starBoxes, which also holds the crops that come before the
    // first star box.
    return uiData::checkMapControlUnlock(uiData::getPageLevelID(position), MapControlKind::StarBox);
}

bool LayerMapV::checkIsLuckyDrawLv(int position) const {
    return uiData::checkMapControlUnlock(uiData::getPageLevelID(position), MapControlKind::LuckyWheel);
}

bool LayerMapV::checkIsInStarBox(int position) const {
    // Only the box on show counts, not the page's others; without one the answer is false.
    return page_->curStarBox && page_->curStarBox->covers(position);
}

int LayerMapV::getStarBoxMapID() const {
    return page_->curStarBox ? page_->curStarBox->boxLevelId : -1;
}
