/*
 * Plans a page by filling its ground step by step. The stretches bring water, rock and the road;
 * levels are spaced along the road; rewards, buildings and animals then claim land near their
 * levels, and plants and floaters take what is left. Each step marks the ground that the next ones
 * must avoid, so the order matters. All chance comes from one generator seeded by the caller, so a
 * draw added or moved changes everything after it.
 */
#include "tools/content/map/Layout.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/Random.h"
#include "tools/content/map/Ground.h"

namespace content::map {
namespace {

// The menu covers the ends of a page.
constexpr float kLowestStop = 250;
constexpr float kHighestStop = kPageSize.height - 330;

// The room that things take.
constexpr Size kRoadRoom{72, 72};
constexpr Size kLevelRoom{100, 108};
constexpr Size kTokenRoom{72, 84};
constexpr Size kBoxRoom{104, 124};
constexpr Size kWheelRoom{120, 150};
constexpr Size kBedRoom{212, 160};
constexpr Size kBuildingRoom{180, 190};
constexpr Size kDragonRoom{140, 150};
constexpr Size kAnimalRoom{76, 70};
// How far from its level a thing may end up. Things that a page can't do without look as far as
// kFar.
constexpr float kNear = 260;
constexpr float kFar = 1400;

constexpr int kBedLead = 5;  // Levels. A bed fills up on the way to its crop.
constexpr int kLevelsPerBuilding = 9;
constexpr int kLevelsPerDragonMark = 16;
constexpr int kLevelsPerAnimal = 8;
constexpr int kPlantVariants = 3;

constexpr int kFestivalLevels = 30;
constexpr int kLevelsPerGift = 5;
constexpr int kLevelsPerFairBuilding = 5;
constexpr Vec2 kCursorOffset{0, 84};  // It stands over the level while the gift opens.
// The strip at both ends of a festival page that is kept empty.
constexpr float kSeam = 24;
constexpr float kFestivalMargin = 56;  // From a page's end to its nearest level.
constexpr float kFinishMargin = 400;   // The road's last level stays clear of the menu.

// Good for one page: the plan functions can only be called on a temporary, because they move the
// layout out.
class Planner {
public:
    // The layout keeps pointers to the landscape and to the land's stretches, so both must outlive
    // it.
    Planner(const Land& land, const Landscape& landscape, int stretchCount, int seed)
        : land_(land), stretchCount_(stretchCount), random_(seed) {
        layout_.landscape = &landscape;
    }

    Layout planWorld(const Schedule& schedule) && {
        stackStretches(land_.stretches.front());
        spaceLevels(kLowestStop, kHighestStop, schedule.levelCount, 1);
        placeRewards(schedule);
        // Levels 7, 23, 39 and so on.
        for (int level = 7; level < schedule.levelCount; level += kLevelsPerDragonMark) {
            layout_.dragonMarks.push_back(siteBy(level, kDragonRoom).at);
        }
        placeInhabitants(kLevelsPerBuilding);
        return finish();
    }

    Layout planFestival(bool isFirst, bool isLast) && {
        stackStretches(land_.stretches[random_.below(static_cast<int>(land_.stretches.size()))]);
        // Nothing may reach over a page's ends, where the next page could cover it.
        ground_.cover({{0, height() - kSeam}, {kPageSize.width, kPageSize.height}}, kInUse);
        // The strip above reaches past the page's top, over the rows of the grid that a page of
        // three stretches doesn't use.
        ground_.cover({{0, 0}, {kPageSize.width, kSeam}}, kInUse);
        spaceLevels(isFirst ? kLowestStop : kFestivalMargin, height() - (isLast ? kFinishMargin : kFestivalMargin),
                    kFestivalLevels, 0);
        // From the top down: levels 30, 25, 20, 15, 10 and 5. FestivalPageWriter relies on this
        // order.
        for (int level = kFestivalLevels; level > 0; level -= kLevelsPerGift) {
            // Marked before the gift claims its place, or the gift could stand where the cursor
            // will.
            ground_.cover(Rect::around(levelAt(level) + kCursorOffset, kTokenRoom), kInUse);
            layout_.boxes.push_back(siteBy(level, kBoxRoom));
        }
        placeInhabitants(kLevelsPerFairBuilding);
        return finish();
    }

private:
    float height() const { return static_cast<float>(stretchCount_ * kStretchSide); }
    // For a page of this height, of what a world page gets.
    int shareOf(int count) const { return count * stretchCount_ / kStretchesPerPage; }

    Layout finish() {
        // Woods of 80 give 2400 tries on a world page and 720 on a page of three stretches. Trees
        // go first, because the smaller plants keep out of their shade.
        plant("tree", shareOf(layout_.landscape->woods * 30), {100, 76}, true);
        plant("bush", shareOf(layout_.landscape->undergrowth * 7), {84, 40}, false);
        plant("small", shareOf(620), {44, 26}, false);
        launchFloaters();
        // What stands higher on the page is further back and so comes first.
        std::ranges::stable_sort(layout_.scenery, std::greater{}, [](const Scenery& item) { return item.foot.y; });
        return std::move(layout_);
    }

    // Deals the stretches as from a pack of cards, so that each comes up, and none twice running.
    void stackStretches(const Stretch& first) {
        std::vector<const Stretch*>& stack = layout_.stretches;
        stack = {&first};
        std::vector<const Stretch*> pack;
        while (std::ssize(stack) < stretchCount_) {
            if (pack.empty()) {
                for (const Stretch& stretch : land_.stretches) pack.push_back(&stretch);
                // The last stretch is taken out of the new pack, so it can't follow itself. The
                // table must therefore hold at least two stretches, or the pack would be empty.
                std::erase(pack, stack.back());
            }
            stack.push_back(pack[random_.below(static_cast<int>(pack.size()))]);
            std::erase(pack, stack.back());
        }
        for (float bottom = 0; const Stretch* stretch : stack) {
            ground_.lay(stretch->feature, bottom);
            // Laid after the stretch's own feature, so the coast wins where they overlap.
            ground_.lay(layout_.landscape->coast, bottom);
            for (const Vec2 point : stretch->road) road_.push_back(point + Vec2{0, bottom});
            bottom += kStretchSide;
        }
        // Only after all stretches are laid, since laying would wipe out the road's bits. It also
        // comes before spaceLevels cuts the road's ends, so those are covered too.
        for (const Vec2 point : road_) ground_.cover(Rect::around(point, kRoadRoom), kRoad);
    }

    // Evenly along the road between two heights, but for `spare` stops at either end, which take the page arrows.
    void spaceLevels(float lowest, float highest, int count, int spare) {
        std::erase_if(road_, [&](Vec2 point) { return point.y < lowest || point.y > highest; });
        // The length of the road from its start to each point.
        std::vector<float> travelled = {0};
        for (size_t i = 1; i < road_.size(); ++i)
            travelled.push_back(travelled.back() + road_[i - 1].distanceTo(road_[i]));

        for (int level = 1; level <= count; ++level) {
            // Without spares, the first of 30 levels is at 0/29 of the way and the last at 29/29.
            // With one spare at either end they are at 1/31 and 30/31, and the arrows get 0 and 1.
            const float distance = travelled.back() * (level - 1 + spare) / (count - 1 + 2 * spare);
            // Finds the first point beyond the distance. The last point is left out of the search
            // so that the full distance still gives an index within the road.
            const size_t i = std::upper_bound(travelled.begin(), travelled.end() - 1, distance) - travelled.begin();
            const float share = (distance - travelled[i - 1]) / (travelled[i] - travelled[i - 1]);
            layout_.levels.push_back(mix(road_[i - 1], road_[i], share));
            // All levels are marked before anything claims land, so nothing can settle on one.
            ground_.cover(Rect::around(layout_.levels.back(), kLevelRoom), kInUse);
        }
        layout_.previousPage = road_.front();
        layout_.nextPage = road_.back();
    }

    int levelCount() const { return static_cast<int>(layout_.levels.size()); }
    // Levels count from 1. One outside the page stands for the nearest on it: the bed of a crop at
    // level 3 asks for level -2 and gets level 1.
    Vec2 levelAt(int level) const { return layout_.levels[std::clamp(level, 1, levelCount()) - 1]; }

    Site siteBy(int level, Size room) {
        const std::optional<Vec2> at = ground_.claim(levelAt(level), room, kFar);
        if (!at) throw std::runtime_error(fmt::format("there is no room beside level {}", level));
        return {*at, level};
    }

    // Those that must be closest to their level choose first.
    void placeRewards(const Schedule& schedule) {
        // One site for each entry, in the schedule's order, because the page writer matches the
        // two lists by index.
        for (const News& news : schedule.news) layout_.news.push_back(siteBy(news.level, kTokenRoom));
        for (const int level : schedule.cups) layout_.cups.push_back(siteBy(level, kTokenRoom));
        for (const int level : schedule.wheels) layout_.wheels.push_back(siteBy(level, kWheelRoom));
        for (const int level : schedule.crops) {
            layout_.boxes.push_back(siteBy(level, kBoxRoom));
            // The bed looks for room near the earlier level but carries the level of its crop.
            layout_.beds.push_back({siteBy(level - kBedLead, kBedRoom).at, level});
        }
    }

    void placeInhabitants(int levelsPerBuilding) {
        for (int level = 2; level < levelCount(); level += levelsPerBuilding) {
            // Unlike a reward, a building or an animal that finds no room is left out.
            if (const auto at = ground_.claim(levelAt(level), kBuildingRoom, 2 * kNear)) {
                layout_.buildings.push_back({*at, level});
            }
        }
        for (int level = 4; level < levelCount(); level += kLevelsPerAnimal) {
            if (const auto at = ground_.claim(levelAt(level), kAnimalRoom, kNear)) {
                // The foot is 8 points above the bottom of the claimed room, which is 27 below its
                // centre.
                add("animal", *at - Vec2{0, kAnimalRoom.height / 2 - 8}, 1);
            }
        }
    }

    // The braces fix the order of the two draws: x, then y.
    Vec2 anywhere() { return {random_.between(0, kPageSize.width), random_.between(0, height())}; }

    void add(std::string prop, Vec2 foot, float scale) {
        layout_.scenery.push_back({std::move(prop), foot, scale, random_.below(2) == 0});
    }

    // Scatters `tries` seeds. One grows where its roots find bare land and it would hide nothing.
    void plant(std::string_view kind, int tries, Size roots, bool isTree) {
        for (int i = 0; i < tries; ++i) {
            const Vec2 foot = anywhere();
            // Numbers patches of 360 by 420 points, so that trees close together share a variant.
            // A foot at 400, 900 is in patch 2 * 2 + 1 = 5, which gives variant 2.
            const int grove = static_cast<int>(foot.y / 420) * 2 + static_cast<int>(foot.x / 360);
            // Two trees in three follow their patch. The rest, and all other plants, are drawn
            // freely.
            const int variant = isTree && random_.below(3) > 0 ? grove : random_.below(kPlantVariants);
            std::string prop = fmt::format("{}_{}", kind, variant % kPlantVariants);
            const float scale = random_.between(0.82f, 1.08f);
            const Prop& picture = land_.props.at(prop);
            // Smaller than the picture, so a plant may overlap other things a little at its edges.
            const Size crown{picture.size.width * scale * 0.66f, (picture.size.height - picture.foot) * scale * 0.85f};
            // The roots need bare land, and smaller plants also a foot out of the shade. The
            // middle of the crown mustn't be over water, nor any of it over the road or something
            // in plain view. Crowns may overlap each other.
            if (ground_.has(Rect::around(foot, roots), kAllButLand) || (!isTree && ground_.has({foot, {}}, kShaded)) ||
                ground_.has({foot + Vec2{0, crown.height / 2}, {}}, kWater) ||
                ground_.has({foot - Vec2{crown.width / 2, 0}, crown}, kRoad | kInUse)) {
                continue;
            }
            ground_.cover(Rect::around(foot, roots), kRooted);
            // Only the middle half of the crown's height casts shade.
            ground_.cover(Rect::around(foot + Vec2{0, crown.height / 2}, {crown.width, crown.height / 2}), kShaded);
            add(std::move(prop), foot, scale);
        }
    }

    void launchFloaters() {
        for (int i = 0; i < shareOf(700); ++i) {
            const Rect room = Rect::around(anywhere(), {90, 56});
            // Anything but water rules the place out, even shade.
            if (ground_.has(room, ~kWater)) continue;
            // Marks more than the floater's own room, which keeps the next ones at a distance.
            ground_.cover(Rect::around(room.center(), {220, 130}), kRooted);
            add("floater", room.center(), random_.between(0.8f, 1));
        }
    }

    const Land& land_;
    const int stretchCount_;
    engine::Random random_;
    Ground ground_;
    Polyline road_;
    Layout layout_;
};

}  // namespace

// Landscapes take turns by page, and the page number is also the seed.
Layout layOut(const Land& land, const Schedule& schedule, int page) {
    return Planner(land, land.landscapes[page % land.landscapes.size()], kStretchesPerPage, page).planWorld(schedule);
}

Layout layOutFestival(const Land& land, const Landscape& landscape, int seed, bool isFirst, bool isLast) {
    return Planner(land, landscape, kFestivalStretches, seed).planFestival(isFirst, isLast);
}

}  // namespace content::map
