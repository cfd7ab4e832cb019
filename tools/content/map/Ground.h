// What covers each part of a page, so that things can be put where there is room.
#pragma once

#include <cstdint>
#include <optional>

#include "tools/content/map/Land.h"

namespace content::map {

// Bits.
enum Cover : uint8_t {
    kLand = 1,
    kWater = 2,
    kRock = 4,
    kRoad = 8,
    kInUse = 16,   // By something that must stay in plain view.
    kRooted = 32,  // By the foot of a plant.
    kShaded = 64,  // By its crown.
};
inline constexpr int kAllButLand = kWater | kRock | kRoad | kInUse | kRooted;

class Ground {
public:
    Ground();

    // `bottom` is that of the feature's stretch.
    void lay(const Feature& feature, float bottom);
    void cover(const Rect& area, Cover cover);
    bool has(const Rect& area, int covers) const;

    // Takes the bare land nearest to `wish` that every screen shows, and gives its centre; nothing if it is all far.
    std::optional<Vec2> claim(Vec2 wish, Size size, float reach);

private:
    std::vector<uint8_t> cells_;
};

}  // namespace content::map
