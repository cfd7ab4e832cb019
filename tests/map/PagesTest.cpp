// What the world map assumes of every generated page.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/base/Files.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "shell/player/uiData.h"
#include "shell/tables/DataRewardLevel.h"

using namespace engine;
using namespace testing;

namespace {

// From firstBoxCropID on, a crop must come at least this many levels after the one before it: if
// that one opens at level 20, the next may not open before 36. Earlier crops need a distance of
// one.
constexpr int kLevelsForBestBox = 16;

int numberIn(Node& node, std::string_view label) {
    return std::stoi(node.require<AtlasLabel>(label).getString());
}

// The numbers keep the order of the children, which the checks for rising levels and for the last
// one rely on.
std::vector<int> levelsIn(Node& group, std::string_view label = "AtlasLabel_lock_lv") {
    std::vector<int> levels;
    for (const auto& child : group.getChildren()) levels.push_back(numberIn(*child, label));
    return levels;
}

// `count` children, numbered from 1.
std::vector<Node*> numbered(Node& group, std::string_view stem, size_t count) {
    std::vector<Node*> nodes;
    while (nodes.size() < count) nodes.push_back(&group.require(fmt::format("{}{}", stem, nodes.size() + 1)));
    return nodes;
}

// Owns the loaded tree, so nodes taken from a Page must not outlive it. Callers keep the number
// below the size of mapPageLevelCount, which is indexed with it.
struct Page {
    explicit Page(int number)
        : number(number),
          firstLevel(uiData::getPageStartLevelID(number)),
          levelCount(uiData::mapPageLevelCount[number]),
          root(loadNode(fmt::format("Scene_ui_map_sv_{}.csb", number))) {}

    Node& part(std::string_view name) const { return root->require("ScrollView_map").require(name); }

    int number, firstLevel, levelCount;
    RefPtr<Node> root;
};

void checkLevels(const Page& page) {
    Node& panel = page.part("Panel_Lv_Items");
    const auto levels = numbered(panel, "ProjectNode_Lv_", page.levelCount);
    for (size_t i = 0; i < levels.size(); ++i) {
        const Vec2 at = levels[i]->getPosition();
        EXPECT_TRUE((Rect{{56, 250}, {608, 9050}}.contains(at))) << "level " << i + 1;
        // Comparing with the earlier levels alone covers each pair once; the message names the
        // later of the two.
        for (size_t k = 0; k < i; ++k) EXPECT_GE(at.distanceTo(levels[k]->getPosition()), 112) << "level " << i + 1;
    }
    EXPECT_LT(levels.front()->getPosition().y, levels.back()->getPosition().y);
}

// Gives the crops' levels.
std::vector<int> checkCrops(const Page& page, int firstCrop) {
    Node& boxes = page.part("Node_Edit_Boxs_Data");
    EXPECT_EQ(numberIn(boxes, "AtlasLabel_Crop_Start_ID"), firstCrop);
    std::vector<int> levels;
    // One child is the label with the start ID, hence the count less one: nine children mean
    // Sprite_Box_1 to Sprite_Box_8.
    for (Node* box : numbered(boxes, "Sprite_Box_", boxes.getChildren().size() - 1)) {
        const int before = levels.empty() ? 1 : levels.back();
        // Has to be worked out before the push below, while the size of levels is still this
        // crop's place on the page: with firstCrop 5 and two levels held, this is crop 7.
        const bool hasBox = firstCrop + std::ssize(levels) >= uiData::firstBoxCropID;
        levels.push_back(numberIn(*box, "AtlasLabel_lock_lv"));
        EXPECT_EQ(numberIn(*box, "AtlasLabel_show_lv"), before);
        EXPECT_THAT(levels.back(), AllOf(Ge(before + (hasBox ? kLevelsForBestBox : 1)), Le(page.levelCount + 1)));
    }
    EXPECT_EQ(page.part("Panel_Crops").getChildren().size(), levels.size());
    // unit counts from 1 for the file names, while levels is indexed from 0. It is raised in its
    // last use, so a use added after that would see the next crop's number.
    for (int unit = 1; Node * plants : numbered(page.part("Panel_Crops"), "Node_Units_", levels.size())) {
        EXPECT_THAT(levelsIn(*plants, "AtlasLabel_Lock_Lv"), Each(Le(levels[unit - 1])));
        EXPECT_TRUE(
            loadTimeline(fmt::format("res/map_crops_{}/Node_crop_{}.csb", page.number, unit++))->hasClip("animation2"));
    }
    return levels;
}

// On a screen wider than the page, a wood lies past its 960 points up to 5760: tiles of one picture, which is none of
// the ground's, so that no road runs on into it.
void checkEdges(Node& ground) {
    constexpr float kPageWidth = 960, kReach = 5760, kStep = 120;
    // Tiles are told by their width: sprites exactly 960 wide among the direct children. Anything
    // else in the group is passed over.
    const auto tilesIn = [](Node& group) {
        std::vector<Sprite*> tiles;
        for (const auto& child : group.getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            if (sprite && sprite->getContentSize().width == kPageWidth) tiles.push_back(sprite);
        }
        return tiles;
    };
    std::set<const Texture*> stretches;
    float height = 0;
    for (const Sprite* stretch : tilesIn(ground)) {
        stretches.insert(stretch->getPicture().texture.get());
        EXPECT_LE(stretch->getBoundingBox().right(), kPageWidth + 1);
        height = std::max(height, stretch->getBoundingBox().top() - 1);
    }
    // Without ground tiles height would stay 0 and the rows below would test nothing, so this
    // stops first. A failed ASSERT leaves only this function; the caller goes on to its next page.
    ASSERT_GE(height, 3 * kPageWidth);
    const std::vector<Sprite*> edges = tilesIn(ground.require("Node_Edges"));
    ASSERT_FALSE(edges.empty());
    const Texture* wood = edges.front()->getPicture().texture.get();
    EXPECT_FALSE(stretches.contains(wood));
    const auto isWood = [&](Vec2 point) {
        return std::ranges::any_of(edges, [&](const Sprite* edge) {
            return edge->getPicture().texture.get() == wood && edge->getBoundingBox().contains(point);
        });
    };
    // Sample points at the middle of each step, counted in whole steps.
    const auto steps = [&](float length) { return static_cast<int>(std::lround(length / kStep)); };
    // From 960 to 5760 there are 40 columns, sampled at x = 1020 to 5700. A height of 2880 would
    // give 24 rows, from y = 60 to 2820.
    for (int column = 0; column < steps(kReach - kPageWidth); ++column) {
        const float x = kPageWidth + (static_cast<float>(column) + 0.5f) * kStep;
        for (int row = 0; row < steps(height); ++row) {
            const float y = (static_cast<float>(row) + 0.5f) * kStep;
            EXPECT_TRUE(isWood({x, y})) << x << "," << y;
        }
    }
}

TEST(MapPages, LieInAWoodPastTheirEdge) {
    for (int number = 0; number < std::ssize(uiData::mapPageLevelCount); ++number) {
        SCOPED_TRACE(fmt::format("page {}", number));
        const Page page(number);
        checkEdges(page.part("Node_Ground"));
    }
    for (const int season : {1, 2}) {
        // Season pages are counted by their files, from 0 up to the first number that is missing,
        // so the numbering must have no gaps.
        for (int number = 0;; ++number) {
            const std::string file = fmt::format("res/season_{}/Layer_map_page_{}.csb", season, number);
            if (!files::exists(file)) break;
            SCOPED_TRACE(file);
            checkEdges(*RefPtr<Node>(loadNode(file)));
        }
    }
}

TEST(MapPages, KeepTheRulesOfTheMap) {
    // Crops and cups are numbered through all pages, so the pages must be visited in ascending
    // order: each page's start label is checked against the crops counted before it.
    int cropCount = 0;
    std::vector<int> cupLevels;
    for (int number = 0; number < std::ssize(uiData::mapPageLevelCount); ++number) {
        SCOPED_TRACE(fmt::format("page {}", number));
        const Page page(number);
        checkLevels(page);
        const std::vector<int> crops = checkCrops(page, cropCount);
        cropCount += static_cast<int>(crops.size());

        const std::vector<int> addTimes = levelsIn(page.part("Node_Edit_Crops_Data"));
        // Called for its lookups alone: the sprites must be numbered from 1 without a gap.
        numbered(page.part("Node_Edit_Crops_Data"), "Sprite_Crop_", addTimes.size());
        ASSERT_GE(addTimes.size(), crops.size());
        // Finds the first neighbours that do not rise, so reaching the end means strictly
        // ascending; 5, 5 would fail.
        EXPECT_EQ(std::ranges::adjacent_find(addTimes, std::greater_equal{}), addTimes.end());
        EXPECT_GT(addTimes.back(), page.levelCount);

        EXPECT_THAT(levelsIn(page.part("Panel_Lv_Items_zhuanpan"), "AtlasLabel_Lock_Lv"),
                    Each(AllOf(Gt(1), Le(page.levelCount), Not(AnyOfArray(crops)))));
        for (const int cup : levelsIn(page.part("Node_Edit_RewardLv_Data"))) {
            EXPECT_THAT(cup, AllOf(Gt(1), Not(AnyOfArray(addTimes))));
            cupLevels.push_back(page.firstLevel + cup);
        }
        EXPECT_FALSE(page.part("Node_Dragon_Marks").getChildren().empty());

        if (number == 0) {
            EXPECT_LE(crops.size(), 7u);  // Each has a level background.
            EXPECT_LT(crops.front(), 5);  // The harvest tutorial needs one.
            EXPECT_THAT(levelsIn(page.part("Panel_item_news")), ElementsAre(9, 16, 17, 20, 25, 26, 33, 34));
        }
    }
    EXPECT_LE(cropCount, std::ssize(uiData::cropsInfo));

    // The counts must agree before the rows are read, or the loop could ask for a row past the
    // table. Cups are compared in page order, so the table has to list them in that order too.
    ASSERT_EQ(std::ssize(cupLevels), DataRewardLevel::getRowCount());
    for (int row = 0; const int level : cupLevels) EXPECT_EQ(level, DataRewardLevel::getLevelNumber(row++));
}

}  // namespace
