/*
 * Turns planned layouts into the text of node files, one job for each world page and each festival
 * page. A job reads the land, lays out its page, and puts the page's text after the prefabs that
 * it uses. Both writers share the parts for buildings and scenery and add lines to one text, where
 * depth becomes indentation. Their lists are matched to the schedule by index, so neither may be
 * sorted or thinned out alone.
 */
#include "tools/content/map/Pages.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include "tools/content/Sources.h"
#include "tools/content/map/Layout.h"
#include "tools/content/nodes/NodeJobs.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using namespace map;

// Takes the first cell of each row and passes over rows where it is no whole number, such as one
// with column names: [["level"],[12],[30]] gives 12 and 30.
std::vector<int> readCupLevels(const fs::path& file) {
    rapidjson::Document table;
    table.Parse(readFile(file).c_str());
    if (table.HasParseError() || !table.IsArray()) throw SourceError(file, 1, "expected a list of rows");
    std::vector<int> levels;
    for (const auto& row : table.GetArray()) {
        if (row.IsArray() && !row.Empty() && row[0].IsInt()) levels.push_back(row[0].GetInt());
    }
    return levels;
}

// What all pages have, in terms of the prefabs in content/map/Page.nodes.
class PageText {
protected:
    // The page shows the layout `pull` times as high as it was planned.
    PageText(const Land& land, Layout layout, float pull = 1) : land_(land), layout_(std::move(layout)), pull_(pull) {}

    template <class... Args>
    void line(int depth, fmt::format_string<Args...> format, Args&&... args) {
        text_.append(4 * static_cast<size_t>(depth), ' ')
            .append(fmt::format(format, std::forward<Args>(args)...))
            .append("\n");
    }

    // Only the height is stretched. Both numbers are rounded to whole points.
    std::string at(Vec2 point) const { return fmt::format("at={:.0f},{:.0f}", point.x, point.y * pull_); }

    void writeBuildingFiles() {
        for (int kind = 0; kind < kBuildingKinds; ++kind) {
            // The doubled braces leave {builds} in the text, for the name that the writer has set
            // with `let` before.
            line(0, "file {{builds}}/Node_build_{}.csb", kind + 1);
            line(1, "building {}", kind);
        }
    }

    void writeBuildings(int depth) {
        line(depth, "node Panel_Builds");
        for (int kind = 0; kind < kBuildingKinds; ++kind) {
            line(depth + 1, "node Node_Units_{}", kind + 1);
            // Deals the buildings out in turn: the first kind gets numbers 0, 3, 6 of the list,
            // the second 1, 4, 7.
            for (size_t i = kind; i < layout_.buildings.size(); i += kBuildingKinds) {
                line(depth + 2, "building_site {} {} {}", kind + 1, layout_.buildings[i].level,
                     at(layout_.buildings[i].at));
            }
        }
    }

    void writeScenery(int depth) {
        line(depth, "node Node_Scenery");
        for (const Scenery& item : layout_.scenery) {
            const Prop& prop = land_.props.at(item.prop);
            // The anchor is the foot's share of the picture's height, so the foot lands on the
            // given point: a foot 20 up in a picture 200 high gives 0.100.
            line(depth + 1, "prop {} {} anchor=0.5,{:.3f} scale={:.2f} flip_x={:d}", item.prop, at(item.foot),
                 prop.foot / prop.size.height, item.scale, item.mirrored);
        }
    }

    const Land& land_;
    const Layout layout_;
    const float pull_;
    std::string text_;
};

// Writes a world page. The layout is planned in the constructor, and write can be called once, as
// it moves the text out.
class PageWriter : PageText {
public:
    PageWriter(const Land& land, const Schedule& schedule, int page)
        : PageText(land, layOut(land, schedule, page)), schedule_(schedule), page_(page) {}

    std::string write() && {
        // These names come before the lines that use them.
        line(0, "let land = {}", layout_.landscape->name);
        line(0, "let page = {}", page_);
        line(0, "let builds = res/map_builds_{}", page_);
        writeUnitFiles();
        line(0, "file Scene_ui_map_sv_{}.csb", page_);
        line(1, "map_page");
        writeGround();
        writeBuildings(2);
        writeScenery(2);
        line(2, "clouds");
        writeCrops();
        writeMarkers();
        writeLevels();
        writeData();
        return std::move(text_);
    }

private:
    void writeUnitFiles() {
        writeBuildingFiles();
        for (int i = 0; i < std::ssize(schedule_.crops); ++i) {
            // Files are numbered from 1 on each page, while the crop's own number runs on from the
            // schedule's first.
            line(0, "file res/map_crops_{}/Node_crop_{}.csb", page_, i + 1);
            line(1, "crop {}", schedule_.firstCrop + i);
        }
    }

    void writeGround() {
        line(2, "node Node_Ground");
        // Rows count from 0 at the bottom, as the layout lists them.
        for (int row = 0; const Stretch* stretch : layout_.stretches) line(3, "stretch {} {}", stretch->name, row++);
        line(3, "edges {}", layout_.stretches.size());
        // What lies under the buildings, marks and beds is written with the ground, before the
        // scenery, at the same points as the things themselves.
        for (const Site& site : layout_.buildings) line(3, "yard {}", at(site.at));
        for (const Vec2 mark : layout_.dragonMarks) line(3, "perch {}", at(mark));
        for (const Site& site : layout_.beds) line(3, "bed {}", at(site.at));
    }

    // The level at which the player starts working for that crop.
    int levelBefore(size_t crop) const { return crop == 0 ? 1 : schedule_.crops[crop - 1]; }

    void writeCrops() {
        line(2, "node Panel_Crops");
        for (size_t i = 0; const Site& bed : layout_.beds) {
            // With crops at levels 12 and 30, the first bed runs from level 1 to 12 and the second
            // from 12 to 30.
            line(3, "crop_unit {} {} {} {}", i + 1, levelBefore(i), bed.level, at(bed.at));
            ++i;
        }
    }

    void writeMarkers() {
        line(2, "node Panel_Lv_Items_zhuanpan");
        for (const Site& site : layout_.wheels) line(3, "wheel {} {}", site.level, at(site.at));
        line(2, "node Node_Edit_RewardLv_Data");
        for (const Site& site : layout_.cups) line(3, "cup {} {}", site.level, at(site.at));
        // The panel is written only if the page has news.
        if (!layout_.news.empty()) line(2, "node Panel_item_news");
        for (size_t i = 0; const Site& site : layout_.news) {
            // The item comes from the schedule and the place from the layout, at the same index.
            line(3, "news {} {} {}", site.level, schedule_.news[i++].item, at(site.at));
        }
        // The dragon starts at the first mark. The hidden node after it holds all of them.
        line(2, "instance ProjectNode_Dragon Node_ui_map_dragon.csb {}", at(layout_.dragonMarks.front()));
        line(2, "node Node_Dragon_Marks hidden");
        for (const Vec2 mark : layout_.dragonMarks) line(3, "node {}", at(mark));
    }

    void writeLevels() {
        line(2, "node Panel_Lv_Items");
        // The first page has none before it, so its arrow is hidden.
        line(3, "instance ProjectNode_down Node_Level_Item_down.csb {} hidden={:d}", at(layout_.previousPage),
             page_ == 0);
        line(3, "instance ProjectNode_up Node_Level_Item_up.csb {}", at(layout_.nextPage));
        line(3, "instance ProjectNode_Lv_Effect_d Node_Level_Item_Effect_D.csb {}", at(layout_.levels.front()));
        // Levels are numbered from 1 on each page.
        for (int level = 1; const Vec2 point : layout_.levels) {
            line(3, "instance ProjectNode_Lv_{} Node_Level_Item.csb {}", level++, at(point));
        }
        line(3, "instance ProjectNode_Lv_Effect Node_Level_Item_Effect.csb {}", at(layout_.levels.front()));
    }

    // Writes hidden nodes whose labels carry numbers instead of something to see.
    void writeData() {
        line(2, "node Node_Edit_Boxs_Data hidden");
        line(3, "datum AtlasLabel_Crop_Start_ID {}", schedule_.firstCrop);
        for (size_t i = 0; const Site& box : layout_.boxes) {
            line(3, "node Sprite_Box_{} {}", i + 1, at(box.at));
            line(4, "datum AtlasLabel_lock_lv {}", box.level);
            // A box shows from the level of the crop before it, or from level 1 if it is the
            // first. The index moves on only here, after its other use above.
            line(4, "datum AtlasLabel_show_lv {}", levelBefore(i++));
        }
        line(2, "node Node_Edit_Crops_Data hidden");
        for (int number = 1; const int level : schedule_.addTimes) {
            line(3, "node Sprite_Crop_{}", number++);
            line(4, "datum AtlasLabel_lock_lv {}", level);
        }
    }

    const Schedule& schedule_;
    const int page_;
};

struct Season {
    int number;
    Landscape landscape;
    int pageFiles;  // The first page, those that take turns, and the last.
};

// The coast is empty, so it lays nothing on the ground. The jobs keep references to these entries,
// which last as long as the program.
const Season kSeasons[] = {{1, {"blossom", {}, 80, 70}, 15}, {2, {"frost", {}, 80, 70}, 4}};
// The layout is planned 2880 high and written 3200 high, so heights grow by a ninth and a stretch
// of 960 becomes about 1067.
constexpr float kFestivalPageHeight = 3200;
constexpr int kGiftKinds = 3;

class FestivalPageWriter : PageText {
public:
    // The seed differs for each page of each season: page 3 of season 2 has 203.
    FestivalPageWriter(const Land& land, const Season& season, int page)
        : PageText(land,
                   layOutFestival(land, season.landscape, season.number * 100 + page, page == 0,
                                  page == season.pageFiles - 1),
                   kFestivalPageHeight / (kFestivalStretches * kStretchSide)),
          season_(season),
          page_(page) {}

    std::string write() && {
        line(0, "let land = {}", season_.landscape.name);
        line(0, "let builds = res/season_{}", season_.number);
        // The building files belong to the whole season, so only its first page writes them.
        if (page_ == 0) writeBuildingFiles();
        line(0, "file res/season_{}/Layer_map_page_{}.csb", season_.number, page_);
        for (int row = 0; const Stretch* stretch : layout_.stretches) {
            line(1, "stretch {} {} height={}", stretch->name, row++, kStretchSide * pull_);
        }
        line(1, "edges {} height={}", layout_.stretches.size(), kStretchSide * pull_);
        for (const Site& site : layout_.buildings) line(1, "yard {}", at(site.at));
        writeBuildings(1);
        writeScenery(1);
        // Only the season's last page has it.
        if (page_ == season_.pageFiles - 1) line(1, "finish_line");
        writeGifts();
        line(1, "node Panel_Lv_Items");
        for (int level = 1; const Vec2 point : layout_.levels) {
            line(2, "instance ProjectNode_{} {{builds}}/Node_Level_Item.csb {}", level++, at(point));
        }
        return std::move(text_);
    }

private:
    // They come small, middling and large in turn. The layout lists them from the top.
    void writeGifts() {
        line(1, "node Panel_Giftboxs");
        for (int kind = 0; kind < kGiftKinds; ++kind) {
            line(2, "node Node_Units_{}", kind + 1);
            // Counts down from the list's end, which is the lowest gift. With six gifts, the small
            // ones are at levels 5 and 20, the middling at 10 and 25, the large at 15 and 30. The
            // index is signed so that it can fall below 0 and end the loop.
            for (auto i = std::ssize(layout_.boxes) - 1 - kind; i >= 0; i -= kGiftKinds) {
                line(3, "gift {} {} {}", kind + 1, layout_.boxes[i].level, at(layout_.boxes[i].at));
            }
        }
    }

    const Season& season_;
    const int page_;
};

}  // namespace

std::vector<Job> planMapPages(const fs::path& root) {
    const fs::path prefabs = root / "map/Page.nodes";
    const fs::path tables = root / "pictures/shared/landscapes.svg";
    const fs::path cups = root / "files/data/DataRewardLevel.json";
    // Without the prefabs no page can be written, so there are no jobs.
    if (!fs::exists(prefabs)) return {};

    const NodeJobs maker(root);
    std::vector<Job> jobs;
    for (int page = 0; page < kPageCount; ++page) {
        // The files in braces are those that the job reads. It runs after this function has
        // returned, so it keeps copies of the paths and the page number.
        jobs.push_back(maker.make(fmt::format("map page {}", page), {prefabs, tables, cups}, [=] {
            // Land and schedule are made within the job and outlive the writer, which only refers
            // to them.
            const Land land(tables);
            const Schedule schedule(page, readCupLevels(cups));
            return nodes::Source{prefabs, readFile(prefabs) + PageWriter(land, schedule, page).write()};
        }));
    }
    for (const Season& season : kSeasons) {
        for (int page = 0; page < season.pageFiles; ++page) {
            const std::string title = fmt::format("season {} page {}", season.number, page);
            // The season can be kept by reference, because it is an entry of the constant table
            // and no local copy.
            jobs.push_back(maker.make(title, {prefabs, tables}, [=, &season] {
                const Land land(tables);
                return nodes::Source{prefabs, readFile(prefabs) + FestivalPageWriter(land, season, page).write()};
            }));
        }
    }
    return jobs;
}

}  // namespace content
