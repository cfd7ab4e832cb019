// The festival map's pages, which come and go as it is dragged, and its cursor.
#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/timeline/NodeFiles.h"
#include "map/events/FestivalVisit.h"
#include "map/events/LayerMapLoop.h"
#include "play/dialogs/LevelDialogs.h"
#include "shell/time/DataFestival.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kLevelsPerPage = 30;
constexpr int kPageCount = DataFestival::kLevelCount / kLevelsPerPage;
constexpr float kPageHeight = 3200;
constexpr int kFullStars = 3;
constexpr int kLockedOpacity = 180;

// A season has a first page, a last one, and between them a cycle of others.
int pictureOfPage(int page) {
    const int cycle = DataFestival::seasonResID == 2 ? 2 : 13;
    return page == 0 ? 0 : page == kPageCount - 1 ? cycle + 1 : (page - 1) % cycle + 1;
}

std::string_view levelPicture(int level) {
    if (level > DataFestival::curFMaxmapID) return "kchuang3.png";
    const bool hasAllStars = DataFestival::getMapStar(level) >= kFullStars;
    if (level == DataFestival::curFmapID) return hasAllStars ? "kchuang2_star3.png" : "kchuang2.png";
    return hasAllStars ? "kchuang_star3.png" : "kchuang.png";
}

// Visits each thing in the panel's numbered groups, with the level that its label names, if it has one.
void forEachUnit(Node& panel, int firstLevel, const std::function<void(Node&, int unit, std::optional<int>)>& visit) {
    for (int unit = 1; unit <= std::ssize(panel.getChildren()); ++unit) {
        for (const RefPtr<Node>& thing : panel.require(fmt::format("Node_Units_{}", unit)).getChildren()) {
            const std::optional<int> number = takeNumber(*thing, "AtlasLabel_Lock_Lv");
            visit(*thing, unit, number ? std::optional(firstLevel + *number - 1) : std::nullopt);
        }
    }
}

}  // namespace

int LayerMapLoop::getPageId(int level) {
    return level / kLevelsPerPage;
}

int LayerMapLoop::getPageStartId(int page) {
    return page * kLevelsPerPage;
}

int LayerMapLoop::getPageLvCount(int /*page*/) {
    return kLevelsPerPage;
}

float LayerMapLoop::getMapPagePos(int page) {
    return static_cast<float>(page) * kPageHeight;
}

float LayerMapLoop::getMapScrollH(int lastPage) {
    return getMapPagePos(lastPage + 1);
}

int LayerMapLoop::getPageIdByDis(float distance) {
    return std::min(static_cast<int>(distance / kPageHeight), kPageCount - 1);
}

void LayerMapLoop::modifyMapInnerPosY(int level) {
    scrollView_->getInnerContainer().setPosition(festival::scrollPositionFor(*scrollView_, placeOf(level).y));
}

void LayerMapLoop::LoadMapView(int level) {
    ReloadMapView(getPageId(level));
    moveCursorTo(level);
    modifyMapInnerPosY(level);
}

void LayerMapLoop::modifyLoadPage() {
    if (!wasDragged_) return;
    ReloadMapView(getPageIdByDis(std::abs(scrollView_->getInnerContainer().getPosition().y)));
}

void LayerMapLoop::ReloadMapView(int middlePage) {
    for (int page = 0; page < kPageCount; ++page) {
        if (std::abs(page - middlePage) <= 1) {
            LoadMapPage(page);
        } else if (!isSequenceRunning_) {  // The sequence works on levels and boxes wherever the view has gone.
            unloadMapPage(page);
        }
    }

    Node& container = scrollView_->getInnerContainer();
    const float height = getMapScrollH(pages_.rbegin()->first);
    if (container.getContentSize().height == height) return;
    const Vec2 position = container.getPosition();
    scrollView_->setInnerSize({scrollView_->getContentSize().width, height});
    container.setPosition(position);
}

void LayerMapLoop::LoadMapPage(int page) {
    if (pages_.contains(page)) return;
    Node& root = *loadNode(festival::seasonFile(fmt::format("Layer_map_page_{}.csb", pictureOfPage(page))));
    root.setPosition({0, getMapPagePos(page)});
    root.setTag(page);
    pageParent_->addChild(&root, DataFestival::seasonResID == 2 ? kPageCount + page : kPageCount - page);
    pages_[page] = &root;

    const int firstLevel = getPageStartId(page);
    loadMapPageBuilds(root, firstLevel);
    loadMapPageLevels(root, firstLevel);
    loadMapPageGiftboxs(root, firstLevel);
}

void LayerMapLoop::unloadMapPage(int page) {
    const auto loaded = pages_.extract(page);
    if (!loaded) return;
    const auto isOnPage = [page](const auto& entry) { return getPageId(entry.first) == page; };
    std::erase_if(levelNodes_, isOnPage);
    std::erase_if(giftBoxes_, isOnPage);
    loaded.mapped()->removeFromParent();
}

void LayerMapLoop::loadMapPageBuilds(Node& root, int firstLevel) {
    forEachUnit(root.require("Panel_Builds"), firstLevel, [](Node& building, int unit, std::optional<int> level) {
        uiTools::playTimeLineAni(building, festival::seasonFile(fmt::format("Node_build_{}.csb", unit)), true);
        building.setVisible(DataFestival::curFMaxmapID >= level.value_or(0));
    });
}

void LayerMapLoop::loadMapPageLevels(Node& root, int firstLevel) {
    Node& panel = root.require("Panel_Lv_Items");
    for (int position = 0; position < getPageLvCount(getPageId(firstLevel)); ++position) {
        const int level = firstLevel + position;
        Node& node = panel.require(fmt::format("ProjectNode_{}", position + 1));
        levelNodes_[level] = &node;
        auto& button = node.require<Button>("Button_0");
        button.setTag(level);
        button.setSwallowTouches(false);
        bindButton(button, [this, level] { menuLvItemsCallback(level); });
        showNumber(node, "AtlasLabel_Lv", level + 1);
        showLevel(level);
    }
}

void LayerMapLoop::loadMapPageGiftboxs(Node& root, int firstLevel) {
    forEachUnit(root.require("Panel_Giftboxs"), firstLevel, [this](Node& box, int unit, std::optional<int> level) {
        if (!level) return;
        DataFestival::addMapControlData(*level, ObjMapItem::kFestival, Mark::Unlocked);
        giftBoxes_.try_emplace(*level, *level, box, ObjMapItem::kFestival,
                               fmt::format("res/map_giftboxs/Node_giftbox_{}.csb", unit));
    });
}

void LayerMapLoop::showLevel(int level) {
    const auto found = levelNodes_.find(level);
    if (found == levelNodes_.end()) return;
    const bool isOpen = level <= DataFestival::curFMaxmapID;
    auto& button = found->second->require<Button>("Button_0");
    const std::string picture = festival::seasonFile(levelPicture(level));
    button.setNormalPicture(picture);
    button.setDisabledPicture(picture);
    button.setBright(isOpen);
    button.setTouchEnabled(isOpen);
    button.setOpacity(isOpen ? 255 : kLockedOpacity);

    Node& stars = button.require("Node_layer_stars");
    stars.setVisible(isOpen);
    showFirst(stars, "Sprite_StarOn_", DataFestival::getMapStar(level));
}

// --- The cursor

Vec2 LayerMapLoop::placeOf(int level) const {
    return levelNodes_.at(level)->getPosition() + Vec2{0, getMapPagePos(getPageId(level))};
}

void LayerMapLoop::moveCursorTo(int level) {
    showLevel(std::exchange(DataFestival::curFmapID, level));
    showLevel(level);
    cursor_->setPosition(placeOf(level));
}

void LayerMapLoop::moveCursorEffect(int from, int to, Callback then) {
    const float seconds = uiTools::getMoveTime(placeOf(from), placeOf(to));
    cursor_->runAction(act::sequence(act::moveTo(seconds, placeOf(to)), act::delay(0.3f),
                                     then ? act::call(std::move(then)) : nullptr));
}
