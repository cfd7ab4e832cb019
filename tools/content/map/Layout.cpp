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
constexpr float kNear = 260;
constexpr float kFar = 1400;

constexpr int kBedLead = 5;  // Levels. A bed fills up on the way to its crop.
constexpr int kLevelsPerBuilding = 9;
constexpr int kLevelsPerDragonMark = 16;
constexpr int kLevelsPerAnimal = 8;
constexpr int kPlantVariants = 3;

class Planner {
public:
    Planner(const Land& land, const Schedule& schedule, int page) : land_(land), schedule_(schedule), random_(page) {
        layout_.landscape = &land.landscapes[page % land.landscapes.size()];
    }

    Layout plan() && {
        stackStretches();
        spaceLevels();
        placeRewards();
        placeInhabitants();
        plant("tree", layout_.landscape->woods * 30, {100, 76}, true);
        plant("bush", layout_.landscape->undergrowth * 7, {84, 40}, false);
        plant("small", 620, {44, 26}, false);
        launchFloaters();
        std::ranges::stable_sort(layout_.scenery, std::greater{}, [](const Scenery& item) { return item.foot.y; });
        return std::move(layout_);
    }

private:
    // Deals the stretches as from a pack of cards, so that each comes up, and none twice running.
    void stackStretches() {
        std::vector<const Stretch*>& stack = layout_.stretches;
        stack = {&land_.stretches.front()};
        std::vector<const Stretch*> pack;
        while (stack.size() < kStretchesPerPage) {
            if (pack.empty()) {
                for (const Stretch& stretch : land_.stretches) pack.push_back(&stretch);
                std::erase(pack, stack.back());
            }
            stack.push_back(pack[random_.below(std::ssize(pack))]);
            std::erase(pack, stack.back());
        }
        for (float bottom = 0; const Stretch* stretch : stack) {
            ground_.lay(stretch->feature, bottom);
            ground_.lay(layout_.landscape->coast, bottom);
            for (const Vec2 point : stretch->road) road_.push_back(point + Vec2{0, bottom});
            bottom += kStretchSide;
        }
        for (const Vec2 point : road_) ground_.cover(Rect::around(point, kRoadRoom), kRoad);
    }

    // Evenly along the road, with a page arrow at either end.
    void spaceLevels() {
        std::erase_if(road_, [](Vec2 point) { return point.y < kLowestStop || point.y > kHighestStop; });
        std::vector<float> travelled = {0};
        for (size_t i = 1; i < road_.size(); ++i)
            travelled.push_back(travelled.back() + road_[i - 1].distanceTo(road_[i]));

        for (int level = 1; level <= schedule_.levelCount; ++level) {
            const float distance = travelled.back() * level / (schedule_.levelCount + 1);
            const size_t i = std::ranges::upper_bound(travelled, distance) - travelled.begin();
            const float share = (distance - travelled[i - 1]) / (travelled[i] - travelled[i - 1]);
            layout_.levels.push_back(mix(road_[i - 1], road_[i], share));
            ground_.cover(Rect::around(layout_.levels.back(), kLevelRoom), kInUse);
        }
        layout_.previousPage = road_.front();
        layout_.nextPage = road_.back();
    }

    Vec2 levelAt(int level) const { return layout_.levels[std::clamp(level, 1, schedule_.levelCount) - 1]; }

    Site siteBy(int level, Size room) {
        const std::optional<Vec2> at = ground_.claim(levelAt(level), room, kFar);
        if (!at) throw std::runtime_error(fmt::format("there is no room beside level {}", level));
        return {*at, level};
    }

    // Those that must be closest to their level choose first.
    void placeRewards() {
        for (const News& news : schedule_.news) layout_.news.push_back(siteBy(news.level, kTokenRoom));
        for (const int level : schedule_.cups) layout_.cups.push_back(siteBy(level, kTokenRoom));
        for (const int level : schedule_.wheels) layout_.wheels.push_back(siteBy(level, kWheelRoom));
        for (const int level : schedule_.crops) {
            layout_.boxes.push_back(siteBy(level, kBoxRoom));
            layout_.beds.push_back({siteBy(level - kBedLead, kBedRoom).at, level});
        }
    }

    void placeInhabitants() {
        for (int level = 7; level < schedule_.levelCount; level += kLevelsPerDragonMark) {
            layout_.dragonMarks.push_back(siteBy(level, kDragonRoom).at);
        }
        for (int level = 2; level < schedule_.levelCount; level += kLevelsPerBuilding) {
            if (const auto at = ground_.claim(levelAt(level), kBuildingRoom, 2 * kNear)) {
                layout_.buildings.push_back({*at, level});
            }
        }
        for (int level = 4; level < schedule_.levelCount; level += kLevelsPerAnimal) {
            if (const auto at = ground_.claim(levelAt(level), kAnimalRoom, kNear)) {
                add("animal", *at - Vec2{0, kAnimalRoom.height / 2 - 8}, 1);
            }
        }
    }

    Vec2 anywhere() { return {random_.between(0, kPageSize.width), random_.between(0, kPageSize.height)}; }

    void add(std::string prop, Vec2 foot, float scale) {
        layout_.scenery.push_back({std::move(prop), foot, scale, random_.below(2) == 0});
    }

    // Scatters `tries` seeds. One grows where its roots find bare land and it would hide nothing.
    void plant(std::string_view kind, int tries, Size roots, bool isTree) {
        for (int i = 0; i < tries; ++i) {
            const Vec2 foot = anywhere();
            const int grove = static_cast<int>(foot.y / 420) * 2 + static_cast<int>(foot.x / 360);
            const int variant = isTree && random_.below(3) > 0 ? grove : random_.below(kPlantVariants);
            std::string prop = fmt::format("{}_{}", kind, variant % kPlantVariants);
            const float scale = random_.between(0.82f, 1.08f);
            const Prop& picture = land_.props.at(prop);
            const Size crown{picture.size.width * scale * 0.66f, (picture.size.height - picture.foot) * scale * 0.85f};
            if (ground_.has(Rect::around(foot, roots), kAllButLand) || (!isTree && ground_.has({foot, {}}, kShaded)) ||
                ground_.has({foot + Vec2{0, crown.height / 2}, {}}, kWater) ||
                ground_.has({foot - Vec2{crown.width / 2, 0}, crown}, kRoad | kInUse)) {
                continue;
            }
            ground_.cover(Rect::around(foot, roots), kRooted);
            ground_.cover(Rect::around(foot + Vec2{0, crown.height / 2}, {crown.width, crown.height / 2}), kShaded);
            add(std::move(prop), foot, scale);
        }
    }

    void launchFloaters() {
        for (int i = 0; i < 700; ++i) {
            const Rect room = Rect::around(anywhere(), {90, 56});
            if (ground_.has(room, ~kWater)) continue;
            ground_.cover(Rect::around(room.center(), {220, 130}), kRooted);
            add("floater", room.center(), random_.between(0.8f, 1));
        }
    }

    const Land& land_;
    const Schedule& schedule_;
    engine::Random random_;
    Ground ground_;
    Polyline road_;
    Layout layout_;
};

}  // namespace

Layout layOut(const Land& land, const Schedule& schedule, int page) {
    return Planner(land, schedule, page).plan();
}

}  // namespace content::map
