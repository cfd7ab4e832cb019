// Where everything stands on one page.
#pragma once

#include "tools/content/map/Land.h"
#include "tools/content/map/Schedule.h"

namespace content::map {

inline constexpr int kBuildingKinds = 3;
inline constexpr int kFestivalStretches = 3;

struct Site {
    Vec2 at;
    int level = 0;  // The one that it belongs to.
};

struct Scenery {
    std::string prop;
    Vec2 foot;
    float scale = 1;
    bool mirrored = false;
};

struct Layout {
    const Landscape* landscape = nullptr;
    std::vector<const Stretch*> stretches;  // From the bottom.
    std::vector<Vec2> levels;
    Vec2 previousPage, nextPage;
    // These follow the schedule's lists.
    std::vector<Site> beds, boxes, wheels, cups, news;
    std::vector<Site> buildings;  // The kinds take turns.
    std::vector<Vec2> dragonMarks;
    std::vector<Scenery> scenery;  // From back to front.
};

// The same page number always gives the same layout. Throws if something finds no room.
Layout layOut(const Land& land, const Schedule& schedule, int page);
// A festival page, whose `boxes` are its gifts. The road's first and last pages leave room at their end.
Layout layOutFestival(const Land& land, const Landscape& landscape, int seed, bool isFirst, bool isLast);

}  // namespace content::map
