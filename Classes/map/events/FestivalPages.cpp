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

constexpr int kFullStars = 3;
constexpr int kLockedOpacity = 180;
constexpr int kSeasonRows = LayerMapLoop::kArtSets;

// The table rows of this season's art set.
int seasonRow() {
    // Clamping keeps table lookups in range for a season without a row: season 7 would use row 4,
    // and a negative one row 0.
    return std::clamp(DataFestival::seasonResID, 0, kSeasonRows - 1);
}

int levelsOn(int page) {
    // The table is flat, one row of kPagesPerRow entries for each art set, so page 2 of row 1 is
    // at kPagesPerRow + 2. The page must lie within the row.
    return LayerMapLoop::mapPageLvs[seasonRow() * LayerMapLoop::kPagesPerRow + page];
}

// The first page whose running sum passes `value`; the last page when none does.
template <class Size>
int firstPagePast(float value, Size size) {
    float sum = 0;
    for (int page = 0; page < LayerMapLoop::pageCount(); ++page) {
        sum += static_cast<float>(size(page));
        // The comparison is strict because values count from zero. With pages of 15 and 30 levels,
        // level 14 stops at 15 on page 0, while level 15 goes on to 45 and lands on page 1.
        if (sum > value) return page;
    }
    return LayerMapLoop::pageCount() - 1;
}

// A season has a first page, a last one, and between them a cycle of others.
int pictureOfPage(int page) {
    constexpr int kLastPictures[kSeasonRows] = {2, 14, 3, 2, 14};
    constexpr int kCycles[kSeasonRows] = {1, 13, 2, 1, 13};
    if (page == 0) return 0;
    if (page == LayerMapLoop::pageCount() - 1) return kLastPictures[seasonRow()];
    // An art set without a row of its own has a cycle of one.
    const int season = DataFestival::seasonResID;
    // Pages between the ends repeat pictures from 1 up to the cycle length. With a cycle of 2,
    // pages 1, 2 and 3 show pictures 1, 2 and 1. The test against seasonRow() also keeps a season
    // outside the table from indexing kCycles.
    return (page - 1) % (season == seasonRow() ? kCycles[season] : 1) + 1;
}

std::string_view levelPicture(int level) {
    using Map = LayerMapLoop;
    const bool hasAllStars = DataFestival::getMapStar(level) >= kFullStars;
    Map::LevelPicture kind = hasAllStars ? Map::AllStarsPicture : Map::OpenPicture;
    // Being locked goes before being under the cursor, so a level beyond the highest open one
    // looks locked even when it is the current level.
    if (level > DataFestival::curFMaxmapID) {
        kind = Map::LockedPicture;
    } else if (level == DataFestival::curFmapID) {
        kind = hasAllStars ? Map::CursorAllStarsPicture : Map::CursorPicture;
    }
    constexpr int kSeasons = std::ssize(Map::Pic_Lv_CName) / Map::kLevelPictures;
    // There are fewer picture rows than art sets: four against the five rows of season tables. The
    // last art set therefore borrows row 3. The enum value is the offset within a row, so the
    // order of LevelPicture and of the names must match.
    return Map::Pic_Lv_CName[std::min(seasonRow(), kSeasons - 1) * Map::kLevelPictures + kind];
}

// Visits each thing in the panel's numbered groups, with the level that its label names, if it has one.
void forEachUnit(Node& panel, int firstLevel, const std::function<void(Node&, int unit, std::optional<int>)>& visit) {
    // Groups are looked up by number, from 1 to the panel's child count, so the numbering in the
    // node file must have no gaps.
    for (int unit = 1; unit <= std::ssize(panel.getChildren()); ++unit) {
        for (const RefPtr<Node>& thing : panel.require(fmt::format("Node_Units_{}", unit)).getChildren()) {
            const std::optional<int> number = takeNumber(*thing, "AtlasLabel_Lock_Lv");
            // Labels count from 1 within the page: on a page whose first level is 15, the label 3
            // means level 17.
            visit(*thing, unit, number ? std::optional(firstLevel + *number - 1) : std::nullopt);
        }
    }
}

template <size_t N>
constexpr std::array<int, N * LayerMapLoop::kPagesPerRow> pageRows(const int (&firstAndLast)[N][2]) {
    std::array<int, N * LayerMapLoop::kPagesPerRow> rows{};
    for (size_t row = 0; row < N; ++row) {
        for (int page = 0; page < LayerMapLoop::kPagesPerRow; ++page) {
            const bool isEnd = page == 0 || page == LayerMapLoop::kPagesPerRow - 1;
            // The comparison serves as a column index: page 0 takes column 0 and the last page
            // column 1. The ends {15, 15} thus give 15, 30, ..., 30, 15.
            rows[row * LayerMapLoop::kPagesPerRow + page] = isEnd ? firstAndLast[row][page != 0] : 30;
        }
    }
    return rows;
}

constexpr int kRowEnds[kSeasonRows][2] = {{15, 15}, {30, 30}, {30, 30}, {15, 15}, {30, 30}};

}  // namespace

const std::array<int, size_t{LayerMapLoop::kArtSets}* LayerMapLoop::kPagesPerRow> LayerMapLoop::mapPageLvs =
    pageRows(kRowEnds);

// Heights belong to the page number and are the same for every season. They have to agree with the
// page artwork, since page positions, scroll height and the search by distance are all derived
// from them.
const std::array<int, 30> LayerMapLoop::mapPageH = [] {
    std::array<int, 30> heights{};
    for (int page = 0; page < std::ssize(heights); ++page) heights[page] = page >= 25 && page <= 28 ? 1600 : 3200;
    return heights;
}();

// clang-format off
const std::array<std::string_view, size_t{4} * LayerMapLoop::kLevelPictures> LayerMapLoop::Pic_Lv_CName = {
    "res/season_0/kchuang.png", "res/season_0/kchuang2.png", "res/season_0/kchuang3.png",
        "res/season_0/kchuang2_star3.png", "res/season_0/kchuang_star3.png",
    "res/season_1/kchuang.png", "res/season_1/kchuang2.png", "res/season_1/kchuang3.png",
        "res/season_1/kchuang2_star3.png", "res/season_1/kchuang_star3.png",
    "res/season_2/kchuang.png", "res/season_2/kchuang2.png", "res/season_2/kchuang3.png",
        "res/season_2/kchuang2_star3.png", "res/season_2/kchuang_star3.png",
    "res/season_1/din.png", "res/season_1/dni2.png", "res/season_1/dni3.png",
        "res/season_1/dni2.png", "res/season_1/din.png",
};
// clang-format on

int LayerMapLoop::pageCount() {
    // Seasons 1 and 2 use just the first 15 entries of their rows and of the heights.
    return DataFestival::seasonResID == 1 || DataFestival::seasonResID == 2 ? 15 : kPagesPerRow;
}

int LayerMapLoop::getPageId(int level) {
    return firstPagePast(static_cast<float>(level), levelsOn);
}

int LayerMapLoop::getPageStartId(int page) {
    int first = 0;
    // The clamp makes a page past the end yield the season's total and a negative page yield 0.
    // With pages of 15, 30 and 30 levels, page 2 starts at level 45.
    for (int before = 0; before < std::clamp(page, 0, pageCount()); ++before) first += levelsOn(before);
    return first;
}

int LayerMapLoop::getPageLvCount(int page) {
    return levelsOn(page);
}

float LayerMapLoop::getMapPagePos(int page) {
    float y = 0;
    for (int below = 0; below < std::clamp(page, 0, pageCount()); ++below) y += static_cast<float>(mapPageH[below]);
    return y;
}

float LayerMapLoop::getMapScrollH(int lastPage) {
    // The top edge of a page is the bottom edge of the next: for page 1 that is 3200 + 3200 =
    // 6400.
    return getMapPagePos(lastPage + 1);
}

int LayerMapLoop::getPageIdByDis(float distance) {
    return firstPagePast(distance, [](int page) { return mapPageH[page]; });
}

void LayerMapLoop::modifyMapInnerPosY(int level) {
    // The level's page must be loaded, because placeOf() looks its node up.
    scrollView_->getInnerContainer().setPosition(festival::scrollPositionFor(*scrollView_, placeOf(level).y));
}

void LayerMapLoop::LoadMapView(int level) {
    // Pages come first: the cursor and the scroll position both need the level's node, and the
    // scroll position also reads the container height that is set here.
    ReloadMapView(getPageId(level));
    moveCursorTo(level);
    modifyMapInnerPosY(level);
}

void LayerMapLoop::modifyLoadPage() {
    if (!wasDragged_) return;
    // The container moves to negative y as the map scrolls up, so its absolute value is the
    // distance from the map's foot to the lower edge of the view.
    ReloadMapView(getPageIdByDis(std::abs(scrollView_->getInnerContainer().getPosition().y)));
}

void LayerMapLoop::ReloadMapView(int middlePage) {
    for (int page = 0; page < pageCount(); ++page) {
        // Keeps the middle page and its direct neighbours, so a short drag meets a page that is
        // already there.
        if (std::abs(page - middlePage) <= 1) {
            LoadMapPage(page);
        } else if (!isSequenceRunning_) {  // The sequence works on levels and boxes wherever the view has gone.
            unloadMapPage(page);
        }
    }

    Node& container = scrollView_->getInnerContainer();
    // The height reaches from the map's foot to the top of the highest loaded page, even if lower
    // pages are unloaded, because pages keep their absolute places. At least one page must be
    // loaded for rbegin() to be valid.
    const float height = getMapScrollH(pages_.rbegin()->first);
    if (container.getContentSize().height == height) return;
    const Vec2 position = container.getPosition();
    scrollView_->setInnerSize({scrollView_->getContentSize().width, height});
    // Puts the old position back after the resize, so the view stays where the player had it.
    container.setPosition(position);
}

void LayerMapLoop::LoadMapPage(int page) {
    // Makes repeated calls harmless to a page that is on show; ReloadMapView() relies on this.
    if (pages_.contains(page)) return;
    Node& root = *loadNode(festival::seasonFile(fmt::format("Layer_map_page_{}.csb", pictureOfPage(page))));
    root.setPosition({0, getMapPagePos(page)});
    root.setTag(page);
    // The order value falls with the page number, except in season 2, where it rises. This decides
    // which neighbour lies on top where pages overlap.
    pageParent_->addChild(&root, DataFestival::seasonResID == 2 ? pageCount() + page : pageCount() - page);
    pages_[page] = &root;

    const int firstLevel = getPageStartId(page);
    loadMapPageBuilds(root, firstLevel);
    loadMapPageLevels(root, firstLevel);
    loadMapPageGiftboxs(root, firstLevel);
}

void LayerMapLoop::unloadMapPage(int page) {
    const auto loaded = pages_.extract(page);
    if (!loaded) return;
    // Level and box entries of the page go together with its nodes. Afterwards showLevel() finds
    // no entry for these levels and does nothing.
    const auto isOnPage = [page](const auto& entry) { return getPageId(entry.first) == page; };
    std::erase_if(levelNodes_, isOnPage);
    std::erase_if(giftBoxes_, isOnPage);
    loaded.mapped()->removeFromParent();
}

void LayerMapLoop::loadMapPageBuilds(Node& root, int firstLevel) {
    forEachUnit(root.require("Panel_Builds"), firstLevel, [](Node& building, int unit, std::optional<int> level) {
        uiTools::playTimeLineAni(building, festival::seasonFile(fmt::format("Node_build_{}.csb", unit)), true);
        // A building with a level appears once that level is open. One without a label counts as
        // level 0.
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
        // Lets a touch on a level button reach the scroll view as well, so the map can be dragged
        // from there.
        button.setSwallowTouches(false);
        bindButton(button, [this, level] { menuLvItemsCallback(level); });
        showNumber(node, "AtlasLabel_Lv", level + 1);
        // Needs the entry made in levelNodes_ above, or it would return without drawing.
        showLevel(level);
    }
}

void LayerMapLoop::loadMapPageGiftboxs(Node& root, int firstLevel) {
    forEachUnit(root.require("Panel_Giftboxs"), firstLevel, [this](Node& box, int unit, std::optional<int> level) {
        // A box without a number belongs to no level and stays mere scenery.
        if (!level) return;
        DataFestival::addMapControlData(*level, ObjMapItem::kFestival, Mark::Unlocked);
        giftBoxes_.try_emplace(*level, *level, box, ObjMapItem::kFestival,
                               fmt::format("res/map_giftboxs/Node_giftbox_{}.csb", unit));
    });
}

void LayerMapLoop::showLevel(int level) {
    // A level on an unloaded page is skipped; loading the page draws it from the current data.
    const auto found = levelNodes_.find(level);
    if (found == levelNodes_.end()) return;
    const bool isOpen = level <= DataFestival::curFMaxmapID;
    auto& button = found->second->require<Button>("Button_0");
    const std::string picture(levelPicture(level));
    button.setNormalPicture(picture);
    // Both states get the same picture, so a locked button keeps the one chosen by levelPicture().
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
    // A level node's position is relative to its page, so the page's height on the map is added.
    // The lookup throws if the level's page is not loaded.
    return levelNodes_.at(level)->getPosition() + Vec2{0, getMapPagePos(getPageId(level))};
}

void LayerMapLoop::moveCursorTo(int level) {
    // The exchange stores the new level before the old one is redrawn, so the old one loses its
    // cursor picture. The second call then gives it to the new level.
    showLevel(std::exchange(DataFestival::curFmapID, level));
    showLevel(level);
    cursor_->setPosition(placeOf(level));
}

void LayerMapLoop::moveCursorEffect(int from, int to, Callback then) {
    // Both levels must be on loaded pages. This moves just the cursor node; curFmapID stays as it
    // is until moveCursorTo().
    const float seconds = uiTools::getMoveTime(placeOf(from), placeOf(to));
    cursor_->runAction(act::sequence(act::moveTo(seconds, placeOf(to)), act::delay(0.3f),
                                     then ? act::call(std::move(then)) : nullptr));
}
